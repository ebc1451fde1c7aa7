/*
 * Drives a view from shown through its idle loop to inactive. Show resets the object and plays
 * OnShow, whose completion starts Loop; Hide plays OnHide, whose completion deactivates the
 * object. Shown and DidHide block repeated calls: OnDisable clears Shown, and Show clears DidHide.
 */
#include "game/ui/animation/UIViewAnimationEvents.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UIViewAnimationEvents::Start() {
    GetLog().Info("Start");
    if (StartBehavior == UIViewStartBehavior::ShowOnStart) {
        // Show returns early while Shown is true, so it is cleared first.
        Shown = false;
        Show();
    }
}

void UIViewAnimationEvents::OnEnable() {
    UIAnimationEventsBase::OnEnable();
    GetLog().Info("OnEnable");
    if (StartBehavior == UIViewStartBehavior::ShowOnEnable) {
        GetLog().Info(" Show OnEnable");
        Shown = false;
        Show();
    }
}

void UIViewAnimationEvents::OnDisable() {
    UIAnimationEventsBase::OnDisable();
    Shown = false;
    // Restores raycasts only if ReleasePointer turned them off; a group authored not to block them
    // stays that way.
    if (pointerReleased_) {
        pointerReleased_ = false;
        if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
    }
}

void UIViewAnimationEvents::ReleasePointer() {
    auto* group = GetObject().GetComponent<engine::CanvasGroup>();
    if (!group || !group->BlocksRaycasts()) return;
    group->SetBlocksRaycasts(false);
    pointerReleased_ = true;
}

void UIViewAnimationEvents::Show() {
    GetLog().Info(std::string("Show Show Show ") + (Shown ? "True" : "False"));
    if (Shown) return;
    DidHide = false;
    GetLog().Info("Shown Shown Shownd");
    Shown = true;
    GetObject().SetActive(true);
    ResetAll();
    if (OnShow.enabled) {
        GetLog().Info("Show Show Show 2");
        Play(OnShow, "OnAnimationStarted_OnShow", "OnAnimationCompleted_OnShow",
             &UIViewAnimationEvents::OnAnimationCompleted_OnShow);
    } else {
        GetLog().Info("Start Loop Before");
        StartLoop();
    }
}

void UIViewAnimationEvents::OnAnimationStarted_OnShow() { OnShow.OnAnimationStarted(); }

void UIViewAnimationEvents::OnAnimationCompleted_OnShow() {
    OnShow.OnAnimationCompleted();
    StartLoop();
}

void UIViewAnimationEvents::StartLoop() {
    if (!Loop.enabled) return;
    // Unlike Play, no completion method is needed here, as nothing follows the loop: an enabled
    // Loop without a tween just fires both of its events.
    if (Loop.isAnyAnimationEnabled() && PlayTween(Loop, "OnAnimationStarted_Loop", "OnAnimationCompleted_Loop")) return;
    Loop.OnAnimationStarted();
    Loop.OnAnimationCompleted();
}

void UIViewAnimationEvents::OnAnimationStarted_Loop() { Loop.OnAnimationStarted(); }
void UIViewAnimationEvents::OnAnimationCompleted_Loop() { Loop.OnAnimationCompleted(); }

void UIViewAnimationEvents::Hide() {
    // A second Hide during the animation is ignored, so OnHide is not restarted.
    if (DidHide || !GetObject().ActiveInHierarchy()) return;
    DidHide = true;
    if (OnHide.enabled) {
        Play(OnHide, "OnAnimationStarted_OnHide", "OnAnimationCompleted_OnHide",
             &UIViewAnimationEvents::OnAnimationCompleted_OnHide);
    } else {
        GetLog().Info("No Animation Enabled");
        GetObject().SetActive(false);
    }
}

void UIViewAnimationEvents::OnAnimationStarted_OnHide() { OnHide.OnAnimationStarted(); }

void UIViewAnimationEvents::OnAnimationCompleted_OnHide() {
    OnHide.OnAnimationCompleted();
    // Deactivated before the reset, so the view is not seen jumping back to its authored layout.
    GetObject().SetActive(false);
    ResetAll();
}

void UIViewAnimationEvents::ApplyDefaults() {
    Loop.loopType = tween::LoopType::pingPong;
    // Completion has consequences for these two: OnShow's starts Loop and OnHide's deactivates the
    // view.
    OnShow.loopType = tween::LoopType::none;
    OnHide.loopType = tween::LoopType::none;
    OnShow.SetLoopEditable(false);
    OnHide.SetLoopEditable(false);
}

void HideView(engine::SceneObject& view) {
    auto* events = view.GetComponent<UIViewAnimationEvents>();
    if (!events || !events->Enabled() || !view.ActiveInHierarchy() || !events->OnHide.enabled) {
        view.SetActive(false);
        return;
    }
    // Must precede Hide, which can deactivate the view at once. In the other order OnDisable would
    // find pointerReleased_ still false, and raycasts would then be turned off on an inactive view
    // and stay off when it is next shown.
    events->ReleasePointer();
    events->Hide();
}

}  // namespace game
