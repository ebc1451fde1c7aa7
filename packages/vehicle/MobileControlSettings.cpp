/*
 * Keeps the control settings and a revision number that rises only when one of them really
 * changes. Steering() reduces them to a single source by priority, so the tilt and wheel switches
 * can override the steering that belongs to the layout.
 */
#include "packages/vehicle/MobileControlSettings.h"

#include <string>

#include "engine/core/Runtime.h"

namespace vehicle {

void MobileControlSettings::SetTiltSteering(bool on) {
    // Setting the same value again leaves the revision alone, which spares panels a needless new
    // layout.
    if (tiltSteering_ == on) return;
    tiltSteering_ = on;
    ++revision_;
}

void MobileControlSettings::SetSteeringWheel(bool on) {
    if (steeringWheel_ == on) return;
    steeringWheel_ = on;
    ++revision_;
}

void MobileControlSettings::SetKind(ControllerKind kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    ++revision_;
}

std::optional<ControllerKind> MobileControlSettings::KindFromNumber(int kind) {
    // The bound relies on Joystick being the last kind and on the numbers having no gaps; a kind
    // added after it must move the bound.
    if (kind < 0 || kind > static_cast<int>(ControllerKind::Joystick)) return std::nullopt;
    return static_cast<ControllerKind>(kind);
}

bool MobileControlSettings::SetKind(int kind) {
    std::optional<ControllerKind> k = KindFromNumber(kind);
    if (!k) {
        runtime_.GetLog().Error("Mobile controller kind " + std::to_string(kind) +
                                " is unknown (0 touch buttons, 1 gyro, 2 steering wheel, 3 joystick); kept " +
                                std::to_string(static_cast<int>(kind_)));
        return false;
    }
    SetKind(*k);
    return true;
}

SteeringSource MobileControlSettings::Steering() const {
    // The switches count before the Joystick layout: with that kind and steeringWheel_ on, the
    // result is Wheel.
    if (tiltSteering_ || kind_ == ControllerKind::Gyro) return SteeringSource::Tilt;
    if (steeringWheel_ || kind_ == ControllerKind::SteeringWheel) return SteeringSource::Wheel;
    if (kind_ == ControllerKind::Joystick) return SteeringSource::Joystick;
    return SteeringSource::Buttons;
}

}  // namespace vehicle
