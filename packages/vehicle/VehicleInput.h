#pragma once

namespace vehicle {

// The input names the vehicle package reads and its on-screen controls write. Keyboard setups and
// the on-screen controls share them, so either one drives a vehicle.
inline constexpr const char* kSteerAxis = "Horizontal";
// Positive: throttle; negative: brake, then reverse once stopped.
inline constexpr const char* kThrottleAxis = "Vertical";
inline constexpr const char* kHandBrakeButton = "Jump";

}  // namespace vehicle
