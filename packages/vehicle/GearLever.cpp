/*
 * Turns a finger's height on the slider into a value, shifts the car at the set positions and then
 * tells the listeners. Drags and the snap on release both go through SetValue(), so its clamping
 * and change test apply to them too.
 */
#include "packages/vehicle/GearLever.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "packages/vehicle/CarController.h"

namespace vehicle {

void GearLever::SetVehicle(CarController* vehicle) {
    vehicle_ = vehicle;
}

CarController* GearLever::Vehicle() const {
    return vehicle_.Get();
}

void GearLever::SetValue(float value) {
    if (std::isnan(value)) return;
    value = engine::Mathf::Clamp01(value);
    // A finger resting in place neither selects again nor runs the handlers.
    if (value == value_) return;
    value_ = value;
    if (CarController* car = vehicle_.Get()) {
        if (value_ <= 0.0f)
            car->SetSelection(DriveSelection::Drive);
        else if (value_ >= 1.0f)
            car->SetSelection(DriveSelection::Reverse);
        else if (value_ >= 0.5f)
            car->SetSelection(DriveSelection::Park);
    }
    onValueChanged_.Invoke(value_);
}

void GearLever::Follow(engine::Vector2 position) {
    const engine::Rect& r = ScreenRect();
    if (r.height <= 0.0f) return;
    // Screen y grows upwards: with the top at 300 and a height of 200, y 250 gives 0.25.
    SetValue((r.YMax() - position.y) / r.height);
}

void GearLever::Released() {
    float snapped = value_ < 0.25f ? 0.0f : (value_ < 0.75f ? 0.5f : 1.0f);
    SetValue(snapped);
}

}  // namespace vehicle
