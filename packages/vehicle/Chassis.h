#pragma once

#include <array>
#include <string>

#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace vehicle {

class CarController;

// The physical make-up of a four-wheeled vehicle. Lengths in metres, in the root's local space.
struct ChassisSpec {
    float mass = 1200.0f;
    engine::Vector3 bodySize{1.8f, 0.6f, 4.0f};
    // Low, so the car leans rather than rolls over in a hard turn.
    engine::Vector3 centerOfMass{0.0f, -0.25f, 0.0f};
    float wheelRadius = 0.35f;
    float suspensionDistance = 0.3f;
    // Distance between the left and right wheel centres, and between front and rear axles.
    float track = 1.6f;
    float wheelBase = 2.8f;
    // Height of the wheel mounts below the root.
    float wheelDrop = 0.3f;
    // Visible body and wheel meshes.
    bool models = true;
};

// What BuildChassis made, in WheelPosition order (front left, front right, rear left, rear right).
struct ChassisParts {
    engine::Rigidbody* body = nullptr;
    std::array<engine::WheelCollider*, 4> wheels{};
    // nullptr without models.
    std::array<engine::SceneObject*, 4> wheelModels{};
};

// Fills `root` with a box collider, a Rigidbody and four wheel colliders on children named
// "WheelFL", "WheelFR", "WheelRL", "WheelRR" (and models "WheelModelFL", ... when asked for).
// Call it while the scene or template is being built, before the root wakes.
ChassisParts BuildChassis(engine::SceneObject& root, const ChassisSpec& spec);

// A chassis with a CarController on the root, wired to its wheels and models.
CarController& BuildCar(engine::SceneObject& root, const ChassisSpec& spec);
// A template building BuildCar on its root.
engine::Template CarTemplate(std::string name, const ChassisSpec& spec = {});

}  // namespace vehicle
