#pragma once

#include "engine/core/Ref.h"
#include "game/ui/animation/UIViewAnimationEvents.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

// A button that plays OnClick on every click (from its authored layout, restarting a click still
// running), then its Loop. It does not show itself when it starts.
class UIButtonAnimationEvents : public UIViewAnimationEvents {
  public:
    UIAnimationEvent OnClick;
    engine::Ref<engine::Button> targetButton;

    void Awake() override;
    void Start() override {}

    void targetButtonOnClick();
    void OnAnimationStarted_OnButtonClick();
    void OnAnimationCompleted_OnButtonClick();
};

// A toggle that plays OnValueChange whenever it is switched, either way, then its Loop.
class UIToggleAnimationEvents : public UIViewAnimationEvents {
  public:
    UIAnimationEvent OnValueChange;
    engine::Ref<engine::Toggle> targetToggle;

    void Awake() override;
    void Start() override {}

    void targetToggleOnClick(bool isOn);
    void OnAnimationStarted_OnValueChange();
    void OnAnimationCompleted_OnValueChange();
};

}  // namespace game
