#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/vehicle/TouchControl.h"

namespace vehicle {

class CarController;

// The on-screen gear lever, a vertical slider from 0 (top) to 1 (bottom): at 0 it selects Drive,
// from 0.5 up to 1 Park, at 1 Reverse; values in between leave the selection as it was. Released,
// it snaps to the nearest of 0, 0.5 and 1.
class GearLever : public TouchControl {
  public:
    // The car it shifts; may be unset (the lever then only reports its value).
    void SetVehicle(CarController* vehicle);
    CarController* Vehicle() const;

    float Value() const { return value_; }
    // Clamped to 0..1; a change runs the change handlers and shifts the car. NaN is ignored.
    void SetValue(float value);
    engine::Event<float>& OnValueChanged() { return onValueChanged_; }

  protected:
    void Pressed(engine::Vector2 position) override { Follow(position); }
    void Moved(engine::Vector2 position) override { Follow(position); }
    void Released() override;

  private:
    void Follow(engine::Vector2 position);

    engine::Ref<CarController> vehicle_;
    float value_ = 0.0f;
    engine::Event<float> onValueChanged_;
};

}  // namespace vehicle
