#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelTypes.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace vehicle {
class CarController;
}

namespace game {

class SkidMarkPool;

class car;

// On a wheel object with a WheelCollider: while the vehicle is controlled, lays a strip of tyre-mark
// quads ("Mark" objects, each removed by its destroyAfter after 5 s) where the tyre slides sideways at least
// skidAt, or where a driven rear wheel spins up from below minToSlip revolutions per minute under
// throttle. A frame without either ends the strip; the next mark starts a new one. With `pooled`,
// the same quads go into the scene's SkidMarkPool instead, with the same lifetime.
// The vehicle is `car1` when set, else the physics package's CarController above the wheel, whose
// CanControl() stands for `controlled`. A wheel object without a WheelCollider is logged once and
// makes no marks.
class skidMarks : public engine::Behaviour {
  public:
    engine::Ref<car> car1;
    // Revolutions per minute.
    float minToSlip = 150.0f;
    bool rear = false;
    // The wheel's absolute sideways slip (as its WheelHit reports it) from which marks are made.
    float skidAt = 5.5f;
    // Half the width of a mark, metres.
    float markWidth = 0.2f;
    std::shared_ptr<engine::Material> skidMaterial;
    float currentfrictionValue = 0.0f;
    bool skidding = false;
    std::array<engine::Vector3, 2> lastPos{};
    engine::WheelHit hit;
    float force = 0.0f;
    float stress = 0.0f;
    // Marks go into the scene's SkidMarkPool (one mesh for all of them) instead of an object each.
    bool pooled = false;

    void Update() override;

    // One frame's work on a given contact (`grounded` false: the wheel is in the air and `contact` is
    // ignored), the wheel's rpm and the "Vertical" axis. Update calls it with the wheel's own values.
    void Step(bool grounded, const engine::WheelHit& contact, float wheelRpm, float vertical);
    // Builds one mark quad at hit.point and returns its object (nullptr when pooled).
    engine::SceneObject* SkidMesh();

  private:
    bool Controlled();

    engine::Ref<vehicle::CarController> package_;
    // The scene's pool, once found: looking it up for every quad walked the whole scene.
    engine::Ref<SkidMarkPool> pool_;
    bool lookedForPackage_ = false;
    bool warnedNoWheel_ = false;
};

}  // namespace game
