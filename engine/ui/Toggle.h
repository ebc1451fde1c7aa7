#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch. Changing the value runs the change handlers, unless asked not to.
class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true) {
        if (isOn_ == on) return;
        isOn_ = on;
        if (notify) onValueChanged_.Invoke(on);
    }
    Event<bool>& OnValueChanged() { return onValueChanged_; }
    // A click on the toggle: flips it if interactable.
    bool Click() {
        if (!IsInteractable()) return false;
        SetIsOn(!isOn_);
        return true;
    }

private:
    bool isOn_ = true;
    Event<bool> onValueChanged_;
};

}  // namespace engine
