#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one, unless switching off is allowed). Toggles join
// with Toggle::SetGroup and take part while they are enabled.
class ToggleGroup : public Behaviour {
  public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);
    // With switching off not allowed: switches the first toggle on when none is, and all but the
    // first one that is on off.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    void Start() override;
    void OnEnable() override;

  private:
    std::vector<Toggle*> Toggles() const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
