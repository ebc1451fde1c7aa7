#pragma once

#include <string>
#include <string_view>

namespace engine {

// Trigger names an Animation-transition control sets on its object's animator in each state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

// What a control's Animation transition talks to: the animator on the control's object.
class IAnimationTriggerReceiver {
  public:
    virtual ~IAnimationTriggerReceiver() = default;
    virtual void SetTrigger(std::string_view name) = 0;
    virtual void ResetTrigger(std::string_view name) = 0;
};

}  // namespace engine
