/*
 * Plays an animation when a button is clicked or a toggle changes, then hands over to the view's
 * Loop. Awake hooks a listener to the control, the listener resets the object and calls Play, and
 * the completion handler starts the loop. Play gets the handler both by name, for a tween to call,
 * and as a method, for an event that has nothing to tween.
 */
#include "game/ui/animation/UIButtonAnimationEvents.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

void UIButtonAnimationEvents::Awake() {
    UIViewAnimationEvents::Awake();
    targetButton = GetComponent<engine::Button>();
    engine::Ref<UIButtonAnimationEvents> self = this;
    // The listener tests its Ref before the call, since the button may invoke it after this
    // behaviour is gone.
    if (targetButton)
        targetButton->OnClick().AddListener([self] {
            if (self) self->targetButtonOnClick();
        });
}

void UIButtonAnimationEvents::targetButtonOnClick() {
    // Tweens come first: one still running could move the object off the layout restored next.
    ResetTweens();
    ResetInitialValues();
    if (!OnClick.enabled) return;
    Play(OnClick, "OnAnimationStarted_OnButtonClick", "OnAnimationCompleted_OnButtonClick",
         &UIButtonAnimationEvents::OnAnimationCompleted_OnButtonClick);
}

void UIButtonAnimationEvents::OnAnimationStarted_OnButtonClick() { OnClick.OnAnimationStarted(); }

void UIButtonAnimationEvents::OnAnimationCompleted_OnButtonClick() {
    OnClick.OnAnimationCompleted();
    StartLoop();
}

void UIToggleAnimationEvents::Awake() {
    UIViewAnimationEvents::Awake();
    targetToggle = GetComponent<engine::Toggle>();
    engine::Ref<UIToggleAnimationEvents> self = this;
    if (targetToggle)
        targetToggle->OnValueChanged().AddListener([self](bool on) {
            if (self) self->targetToggleOnClick(on);
        });
}

void UIToggleAnimationEvents::targetToggleOnClick(bool) {
    ResetAll();
    if (!OnValueChange.enabled) return;
    Play(OnValueChange, "OnAnimationStarted_OnValueChange", "OnAnimationCompleted_OnValueChange",
         &UIToggleAnimationEvents::OnAnimationCompleted_OnValueChange);
}

void UIToggleAnimationEvents::OnAnimationStarted_OnValueChange() { OnValueChange.OnAnimationStarted(); }

void UIToggleAnimationEvents::OnAnimationCompleted_OnValueChange() {
    OnValueChange.OnAnimationCompleted();
    StartLoop();
}

}  // namespace game
