#pragma once

#include <functional>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Rigidbody;
}

namespace vehicle {
class CarController;
}

namespace game {

// Turns the visible steering wheel of a package-driven vehicle after the package's steering
// input: up to lowSpeedSteerAngle x 10 degrees at a standstill, narrowing to highSpeedSteerAngle x 10
// at lowestSpeedAtSteer (m/s), plus a wobble offset that grows with speed and is drawn again every
// 0.2 to 1 seconds.
class SteeringWheelRotation : public engine::Behaviour {
  public:
    float angleChangeTimer = 0.0f;
    float steerwheelOffset = 0.0f;
    float lowestSpeedAtSteer = 45.0f;
    float currentSteerAngle = 0.0f;
    float steerWheelRotateFactor = 1.0f;
    float lowSpeedSteerAngle = 32.0f;
    float highSpeedSteerAngle = 1.0f;
    // km/h.
    float speed = 0.0f;
    float timer = 0.0f;
    float oldAngle = 0.0f;
    float newAngle = 0.0f;
    float steerWheelAngle = 0.0f;
    engine::Ref<engine::SceneObject> steerWheel;
    engine::Quaternion rot;
    bool controlled = true;
    // The package's vehicle controller sits on the same object.
    engine::Ref<engine::Rigidbody> RB;

    void Start() override;
    void Update() override;

    // Draws a uniform number in [min, max]; replaces the default random source (tests fix it).
    void SetRandomSource(std::function<float(float min, float max)> source) { random_ = std::move(source); }

  private:
    float RandomRange(float min, float max);
    float SteeringInput() const;

    engine::Ref<vehicle::CarController> controller_;
    std::function<float(float, float)> random_;
    std::mt19937 generator_{std::random_device{}()};
};

}  // namespace game
