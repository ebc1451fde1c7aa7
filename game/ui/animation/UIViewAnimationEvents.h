#pragma once

#include "game/ui/animation/UIAnimationEventsBase.h"

namespace game {

enum class UIViewStartBehavior { DoNothing = 0, ShowOnStart = 1, ShowOnEnable = 2 };

// A view that shows itself with OnShow, then idles with Loop, and hides with OnHide before it goes
// inactive. States: hidden (Shown false), showing or shown, hiding (DidHide, still active until the
// hide completes), inactive. An event that has nothing to tween still fires its start and completes
// at once, so a hide always ends with the view inactive.
class UIViewAnimationEvents : public UIAnimationEventsBase {
  public:
    UIViewStartBehavior StartBehavior = UIViewStartBehavior::ShowOnEnable;
    UIAnimationEvent OnShow;
    UIAnimationEvent Loop;
    UIAnimationEvent OnHide;
    bool Shown = false;
    bool DidHide = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void StartLoop();
    // Loop ping-pongs; OnShow and OnHide play once.
    void ApplyDefaults();
    // Stops the view's canvas group taking the pointer until the view next goes inactive (a hide
    // on its way out); no canvas group, nothing to do.
    void ReleasePointer();

    void OnAnimationStarted_OnShow();
    void OnAnimationCompleted_OnShow();
    void OnAnimationStarted_Loop();
    void OnAnimationCompleted_Loop();
    void OnAnimationStarted_OnHide();
    void OnAnimationCompleted_OnHide();

  protected:
    bool pointerReleased_ = false;

    // Plays `event`; when no tween could start, fires its start and calls `completed` now.
    template <class Self>
    void Play(UIAnimationEvent& event, const char* started, const char* completed, void (Self::*completedNow)()) {
        if (event.isAnyAnimationEnabled() && PlayTween(event, started, completed)) return;
        event.OnAnimationStarted();
        (static_cast<Self*>(this)->*completedNow)();
    }
};

// Hides `view` through its UIViewAnimationEvents where it has an active one, else at once. A view
// that animates out stops taking the pointer at once (through its canvas group, if it has one), so a
// dialogue on its way out never eats the tap meant for the screen under it.
void HideView(engine::SceneObject& view);

}  // namespace game
