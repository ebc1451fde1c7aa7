#pragma once

#include "packages/vehicle/TouchControl.h"

namespace vehicle {

// An on-screen steering wheel: the finger turns it about the middle of its screen rect, up to
// MaxAngle() either way; let go, it turns back to the centre at ReturnSpeed(). Its own transform
// shows the turn (clockwise on screen is to the right).
class SteeringWheelControl : public TouchControl {
  public:
    // Degrees of wheel turn for full lock; values below 1 count as 1.
    float MaxAngle() const { return maxAngle_; }
    void SetMaxAngle(float degrees) { maxAngle_ = degrees < 1.0f ? 1.0f : degrees; }
    // Degrees per second back to the centre after release.
    float ReturnSpeed() const { return returnSpeed_; }
    void SetReturnSpeed(float degreesPerSecond) {
        returnSpeed_ = degreesPerSecond < 0.0f ? 0.0f : degreesPerSecond;
    }

    // Degrees, positive to the right, within +-MaxAngle().
    float Angle() const { return angle_; }
    void SetAngle(float degrees);
    // -1 (full left) to 1 (full right).
    float Value() const { return angle_ / maxAngle_; }

    void Update() override;

  protected:
    void Pressed(engine::Vector2 position) override;
    void Moved(engine::Vector2 position) override;

  private:
    // Screen angle of `position` about the wheel's middle; false too near the middle to tell.
    bool PointerAngle(engine::Vector2 position, float& degrees) const;
    void ShowAngle();

    float maxAngle_ = 270.0f;
    float returnSpeed_ = 720.0f;
    float angle_ = 0.0f;
    bool hasGrip_ = false;
    float gripAngle_ = 0.0f;
};

}  // namespace vehicle
