#include "packages/vehicle/JoystickControl.h"

#include <algorithm>

namespace vehicle {

float JoystickControl::Radius() const {
    if (radius_ > 0.0f) return radius_;
    return std::max(1.0f, 0.5f * std::min(ScreenRect().width, ScreenRect().height));
}

void JoystickControl::Follow(engine::Vector2 position) {
    engine::Vector2 offset =
        engine::Vector2::ClampMagnitude((position - ScreenRect().Center()) / Radius(), 1.0f);
    float length = offset.Magnitude();
    if (length <= deadZone_) {
        value_ = engine::Vector2::Zero();
        return;
    }
    // Rescaled past the dead zone, so the stick still reaches full deflection at the rim.
    value_ = offset * ((length - deadZone_) / (1.0f - deadZone_) / length);
}

}  // namespace vehicle
