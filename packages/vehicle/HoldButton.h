#pragma once

#include "engine/core/Event.h"
#include "packages/vehicle/TouchControl.h"

namespace vehicle {

// An on-screen button that counts while a finger holds it: pedals, left/right, the hand brake.
class HoldButton : public TouchControl {
  public:
    float Value() const { return Held() ? 1.0f : 0.0f; }
    engine::Event<>& OnPress() { return onPress_; }
    engine::Event<>& OnRelease() { return onRelease_; }

  protected:
    void Pressed(engine::Vector2) override { onPress_.Invoke(); }
    void Released() override { onRelease_.Invoke(); }

  private:
    engine::Event<> onPress_;
    engine::Event<> onRelease_;
};

}  // namespace vehicle
