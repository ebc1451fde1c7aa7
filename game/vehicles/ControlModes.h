#pragma once

#include <optional>

#include "packages/vehicle/ControllerKind.h"

namespace engine {
class KeyValueStore;
class Runtime;
}  // namespace engine

namespace game {

// The player's control mode, stored as an integer under kControlsKey (0 when absent).
enum class ControlMode { Buttons = 0, SteeringWheel = 1, Tilt = 2 };
inline constexpr const char* kControlsKey = "Controls";

// What one control mode sets in the vehicle package's global settings.
struct ControlModeSettings {
    bool tiltSteering = false;
    bool steeringWheel = false;
    vehicle::ControllerKind kind = vehicle::ControllerKind::TouchButtons;
};

// The row of the control-mode table for `mode`; nullopt for a number that is no mode.
std::optional<ControlModeSettings> SettingsForControlMode(int mode);

// Sets the package's settings for `mode`; every on-screen panel follows from the next frame. An
// unknown mode is logged and changes nothing.
bool ApplyControlMode(engine::Runtime& runtime, int mode);

// The mode stored under "Controls".
int StoredControlMode(const engine::KeyValueStore& store);

}  // namespace game
