/*
 * Turns the wheel by the change in the finger's angle, not by the angle itself, so gripping it
 * anywhere causes no jump. Pressed() stores the grip angle, Moved() applies each change and stores
 * the new angle, and Update() winds the wheel back after release. The last two go through
 * SetAngle(), which clamps the turn and shows it.
 */
#include "packages/vehicle/SteeringWheelControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace vehicle {

namespace {
// Closer to the middle than this share of the half-size, the finger's angle jumps about.
constexpr float kDeadCentre = 0.1f;
}  // namespace

void SteeringWheelControl::SetAngle(float degrees) {
    if (!std::isfinite(degrees)) return;
    angle_ = engine::Mathf::Clamp(degrees, -maxAngle_, maxAngle_);
    ShowAngle();
}

bool SteeringWheelControl::PointerAngle(engine::Vector2 position, float& degrees) const {
    engine::Vector2 d = position - ScreenRect().Center();
    float half = 0.5f * std::min(ScreenRect().width, ScreenRect().height);
    if (d.Magnitude() < std::max(1.0f, half * kDeadCentre)) return false;
    degrees = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    return true;
}

void SteeringWheelControl::Pressed(engine::Vector2 position) {
    hasGrip_ = PointerAngle(position, gripAngle_);
}

// A finger going from 90 to 60 degrees changes by -30, which turns the wheel 30 to the right.
void SteeringWheelControl::Moved(engine::Vector2 position) {
    float now = 0.0f;
    if (!PointerAngle(position, now)) return;
    // The press was too near the middle to give an angle, so the first clear position only sets
    // the grip.
    if (!hasGrip_) {
        gripAngle_ = now;
        hasGrip_ = true;
        return;
    }
    // Screen angles grow anticlockwise; the wheel turns right when the finger goes clockwise.
    SetAngle(angle_ - engine::Mathf::DeltaAngle(gripAngle_, now));
    // The grip follows even at full lock, so reversing the finger turns the wheel back at once.
    gripAngle_ = now;
}

void SteeringWheelControl::Update() {
    if (Held() || angle_ == 0.0f) return;
    // Unscaled time keeps the return independent of the game's time scale; at 720 degrees per
    // second, 270 degrees take 0.375 s.
    SetAngle(engine::Mathf::MoveTowards(angle_, 0.0f, returnSpeed_ * Clock().UnscaledDeltaTime()));
}

void SteeringWheelControl::ShowAngle() {
    GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(-angle_, engine::Vector3::Forward()));
}

}  // namespace vehicle
