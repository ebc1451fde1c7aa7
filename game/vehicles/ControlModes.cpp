/*
 * Translates a control-mode number into a row of three settings and writes that row into the
 * process-wide vehicle settings. The stored number is read separately, so a caller has to pass the
 * result of StoredControlMode on to ApplyControlMode itself.
 */
#include "game/vehicles/ControlModes.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "packages/vehicle/MobileControlSettings.h"

namespace game {

std::optional<ControlModeSettings> SettingsForControlMode(int mode) {
    using vehicle::ControllerKind;
    // The cast accepts any int, so a number such as 7 matches no case and falls through to
    // nullopt.
    switch (static_cast<ControlMode>(mode)) {
        case ControlMode::Buttons:
            return ControlModeSettings{false, false, ControllerKind::TouchButtons};
        case ControlMode::SteeringWheel:
            return ControlModeSettings{false, true, ControllerKind::SteeringWheel};
        case ControlMode::Tilt:
            return ControlModeSettings{true, false, ControllerKind::Gyro};
    }
    return std::nullopt;
}

bool ApplyControlMode(engine::Runtime& runtime, int mode) {
    std::optional<ControlModeSettings> row = SettingsForControlMode(mode);
    if (!row) {
        runtime.GetLog().Error("Control mode " + std::to_string(mode) +
                               " is unknown (0 buttons, 1 steering wheel, 2 tilt); controls unchanged");
        return false;
    }
    // All three values are written on each change, so going from tilt to buttons also clears the
    // tilt flag.
    auto& settings = runtime.Process<vehicle::MobileControlSettings>();
    settings.SetTiltSteering(row->tiltSteering);
    settings.SetSteeringWheel(row->steeringWheel);
    settings.SetKind(row->kind);
    return true;
}

int StoredControlMode(const engine::KeyValueStore& store) {
    return store.GetInt(kControlsKey, 0);
}

}  // namespace game
