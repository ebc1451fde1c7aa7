#pragma once

#include <array>

#include "content/VehicleTable.h"
#include "engine/math/Color.h"

namespace engine {
class SceneObject;
}

namespace content::models {

// What BuildVehicleModel made under its parent.
struct VehicleModel {
    // "Model": the body, cabin, glass, lights, driver; one object with a submesh per material.
    engine::SceneObject* body = nullptr;
    // "WheelModelFL", "WheelModelFR", "WheelModelRL", "WheelModelRR" (the vehicle package's wheel
    // order), each at its wheel's rest place with a turning "Tyre" (tyre and rim) inside it. A car's
    // controller poses them from its wheel colliders; nothing moves them otherwise.
    std::array<engine::SceneObject*, 4> wheels{};
};

// How high the chassis centre (the model's origin) stands over flat ground with the vehicle at rest
// on its springs: set a model's parent this far above a floor and its tyres touch it.
float RideHeight(const vehicle::ChassisSpec& chassis);

// The look of a vehicle of the table, built from meshes of its own: the garage, the level's driven
// vehicle and its parked vans all come from here. `parent`'s origin is the chassis centre; the body's
// size, track, wheel base and wheel radius are the chassis's, so the model stands on its wheels
// exactly where the physics has them at rest. Without `wheels` only the body is made.
VehicleModel BuildVehicleModel(engine::SceneObject& parent, VehicleBody body, const vehicle::ChassisSpec& chassis,
                               const engine::Color& paint, const engine::Color& trim, bool wheels = true);

}  // namespace content::models
