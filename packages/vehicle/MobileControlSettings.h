#pragma once

#include <cstdint>
#include <optional>

#include "packages/vehicle/ControllerKind.h"

namespace engine {
class Runtime;
}

namespace vehicle {

// The package's global control settings, one per runtime: `runtime.Process<MobileControlSettings>()`.
// Every MobileControls panel, in this scene and every later one, follows them until they change.
// They are not stored: each launch starts from the defaults below.
class MobileControlSettings {
  public:
    explicit MobileControlSettings(engine::Runtime& runtime) : runtime_(runtime) {}

    bool TiltSteering() const { return tiltSteering_; }
    void SetTiltSteering(bool on);
    bool SteeringWheel() const { return steeringWheel_; }
    void SetSteeringWheel(bool on);
    ControllerKind Kind() const { return kind_; }
    void SetKind(ControllerKind kind);
    // By number (0 touch buttons, 1 gyro, 2 steering wheel, 3 joystick); others are logged and ignored.
    bool SetKind(int kind);
    static std::optional<ControllerKind> KindFromNumber(int kind);

    // Tilt when tilt steering is on or the kind is Gyro; else the wheel when it is on or the kind is
    // SteeringWheel; else the stick of the Joystick layout; else the left/right buttons.
    SteeringSource Steering() const;
    // Grows with every change, so panels know when to lay themselves out again.
    uint64_t Revision() const { return revision_; }

  private:
    engine::Runtime& runtime_;
    bool tiltSteering_ = false;
    bool steeringWheel_ = false;
    ControllerKind kind_ = ControllerKind::TouchButtons;
    uint64_t revision_ = 0;
};

}  // namespace vehicle
