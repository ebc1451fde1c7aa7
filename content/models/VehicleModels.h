#pragma once

#include <array>

#include "content/VehicleTable.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace content::models {

// Where the driver's arms and steering wheel are, in the frame of the model's parent: what a live rig
// needs to take them over.
struct DriverSeat {
    engine::Vector3 leftShoulder, rightShoulder;
    engine::Vector3 wheelCentre;
    // Turns the wheel's column, +Y, from up to pointing back at the driver.
    engine::Quaternion wheelRotation;
    float wheelRadius = 0.17f;
};

// What BuildVehicleModel made under its parent.
struct VehicleModel {
    // "Model": the body, cabin, glass, lights, driver; one object with a submesh per material.
    engine::SceneObject* body = nullptr;
    // "WheelModelFL", "WheelModelFR", "WheelModelRL", "WheelModelRR" (the vehicle package's wheel
    // order), each at its wheel's rest place with a turning "Tyre" (tyre and rim) inside it. A car's
    // controller poses them from its wheel colliders; nothing moves them otherwise.
    std::array<engine::SceneObject*, 4> wheels{};
    DriverSeat driver;
};

// How high the chassis centre (the model's origin) stands over flat ground with the vehicle at rest
// on its springs: set a model's parent this far above a floor and its tyres touch it.
float RideHeight(const vehicle::ChassisSpec& chassis);

// The look of a vehicle of the table, built from meshes of its own: the garage, the level's driven
// vehicle and its parked vans all come from here. `parent`'s origin is the chassis centre; the body's
// size, track, wheel base and wheel radius are the chassis's, so the model stands on its wheels
// exactly where the physics has them at rest. Without `wheels` only the body is made. With
// `liveDriver` the driver's arms and steering wheel are left out of the body, for a rig that moves
// them (VehicleModel::driver says where they go).
VehicleModel BuildVehicleModel(engine::SceneObject& parent, VehicleBody body, const vehicle::ChassisSpec& chassis,
                               const engine::Color& paint, const engine::Color& trim, bool wheels = true,
                               bool liveDriver = false);

}  // namespace content::models
