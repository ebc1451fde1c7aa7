/*
 * Eases a displayed wheel angle towards a target made of steering input, speed and a random
 * wobble, then applies it on top of the rest rotation taken in Start. The controller is looked for
 * on RB's object first and on this object second; without one the input reads 0.
 */
#include "game/vehicles/SteeringWheelRotation.h"

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"

namespace game {

void SteeringWheelRotation::Start() {
    if (steerWheel) rot = steerWheel->GetTransform().LocalRotation();
    if (RB) controller_ = RB->GetObject().GetComponent<vehicle::CarController>();
    if (!controller_) controller_ = GetComponent<vehicle::CarController>();
    if (!RB) GetLog().Error("SteeringWheelRotation on '" + GetObject().Name() + "' has no RB; speed reads 0");
    if (!controller_)
        GetLog().Error("SteeringWheelRotation on '" + GetObject().Name() +
                       "' finds no CarController; the wheel keeps straight");
}

float SteeringWheelRotation::RandomRange(float min, float max) {
    if (random_) return random_(min, max);
    return std::uniform_real_distribution<float>(min, max)(generator_);
}

float SteeringWheelRotation::SteeringInput() const {
    return controller_ ? controller_->SteeringInput() : 0.0f;
}

void SteeringWheelRotation::Update() {
    // While not controlled, the wobble timer stands still too and the wheel holds its last angle.
    if (!controlled) return;
    float dt = Clock().DeltaTime();
    speed = RB ? RB->Velocity().Magnitude() * 3.6f : 0.0f;
    // The timer starts at 0 and the test is strict, so the first frame draws no wobble. Adding to
    // the timer instead of assigning it carries over the time it ran past zero. At 50 km/h the
    // offset lies within 20 degrees either way.
    if (angleChangeTimer < 0.0f) {
        steerwheelOffset = RandomRange(-0.4f, 0.4f) * speed;
        angleChangeTimer += RandomRange(0.2f, 1.0f);
    }
    // speed is in km/h and the threshold in m/s, hence the division. With the defaults, 81 km/h is
    // 22.5 m/s, so t = 0.5, the angle is 16.5 and full input aims at 165 degrees. A threshold of 0
    // or less selects the high-speed angle and avoids dividing by zero.
    float t = lowestSpeedAtSteer > 0.0f ? (speed / 3.6f) / lowestSpeedAtSteer : 1.0f;
    currentSteerAngle = engine::Mathf::Lerp(lowSpeedSteerAngle, highSpeedSteerAngle, t);
    currentSteerAngle *= SteeringInput();
    float target = currentSteerAngle * 10.0f + steerwheelOffset;
    // Covers a fraction of the remaining gap per frame: 2% at dt 0.02 and factor 1, so the wheel
    // trails the input.
    steerWheelAngle = engine::Mathf::Lerp(oldAngle, target, dt * steerWheelRotateFactor);
    newAngle = steerWheelAngle;
    oldAngle = steerWheelAngle;
    if (steerWheel)
        steerWheel->GetTransform().SetLocalRotation(
            rot * engine::Quaternion::AngleAxis(steerWheelAngle, engine::Vector3::Up()));
    angleChangeTimer -= dt;
}

}  // namespace game
