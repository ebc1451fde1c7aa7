#pragma once

namespace vehicle {

// The on-screen control layouts, numbered as menus store them.
enum class ControllerKind {
    TouchButtons = 0,
    Gyro = 1,
    SteeringWheel = 2,
    Joystick = 3,
};

// Where the steering of the on-screen controls comes from, given the settings.
enum class SteeringSource { Buttons, Tilt, Wheel, Joystick };

}  // namespace vehicle
