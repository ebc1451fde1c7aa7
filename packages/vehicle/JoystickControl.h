#pragma once

#include "engine/math/Vector2.h"
#include "packages/vehicle/TouchControl.h"

namespace vehicle {

// An on-screen stick: the finger's offset from the middle of the screen rect, over Radius(), gives
// steering (x) and throttle or brake (y). Let go, it springs back to the middle.
class JoystickControl : public TouchControl {
  public:
    // Pixels for full deflection; 0 (the default) means half the rect's smaller side.
    float Radius() const;
    void SetRadius(float pixels) { radius_ = pixels < 0.0f ? 0.0f : pixels; }
    // Deflections below this share of the radius read as 0.
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float share) { deadZone_ = share < 0.0f ? 0.0f : (share > 0.9f ? 0.9f : share); }

    // Each axis -1 to 1, magnitude at most 1.
    engine::Vector2 Value() const { return value_; }

  protected:
    void Pressed(engine::Vector2 position) override { Follow(position); }
    void Moved(engine::Vector2 position) override { Follow(position); }
    void Released() override { value_ = engine::Vector2::Zero(); }

  private:
    void Follow(engine::Vector2 position);

    float radius_ = 0.0f;
    float deadZone_ = 0.1f;
    engine::Vector2 value_;
};

}  // namespace vehicle
