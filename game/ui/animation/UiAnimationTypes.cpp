/*
 * Binds message names to the methods of the view, button and toggle animation behaviours. View
 * registers the set they share, and the button and toggle chain their own handlers onto the
 * registration it returns. The strings must match those passed to Play and PlayTween, because
 * tweens send their callbacks by name.
 */
#include "game/ui/animation/UiAnimationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/animation/UIButtonAnimationEvents.h"

namespace game {

namespace {

// T is the concrete behaviour, so each registered type gets its own complete set of view messages
// under its own name.
template <class T>
engine::TypeRegistration<T> View(engine::TypeRegistry& registry, const char* name) {
    auto r = registry.Register<T>(name);
    r.Message("Show", &T::Show)
        .Message("Hide", &T::Hide)
        .Message("StartLoop", &T::StartLoop)
        .Message("ResetAll", &T::ResetAll)
        .Message("OnAnimationStarted_OnShow", &T::OnAnimationStarted_OnShow)
        .Message("OnAnimationCompleted_OnShow", &T::OnAnimationCompleted_OnShow)
        .Message("OnAnimationStarted_Loop", &T::OnAnimationStarted_Loop)
        .Message("OnAnimationCompleted_Loop", &T::OnAnimationCompleted_Loop)
        .Message("OnAnimationStarted_OnHide", &T::OnAnimationStarted_OnHide)
        .Message("OnAnimationCompleted_OnHide", &T::OnAnimationCompleted_OnHide);
    return r;
}

}  // namespace

void RegisterUiAnimationTypes(engine::TypeRegistry& registry) {
    View<UIViewAnimationEvents>(registry, "UIViewAnimationEvents");
    View<UIButtonAnimationEvents>(registry, "UIButtonAnimationEvents")
        .Message("targetButtonOnClick", &UIButtonAnimationEvents::targetButtonOnClick)
        .Message("OnAnimationStarted_OnButtonClick", &UIButtonAnimationEvents::OnAnimationStarted_OnButtonClick)
        .Message("OnAnimationCompleted_OnButtonClick", &UIButtonAnimationEvents::OnAnimationCompleted_OnButtonClick);
    // Only the two tween handlers are added here; targetToggleOnClick takes a bool and is called
    // by the listener that Awake adds.
    View<UIToggleAnimationEvents>(registry, "UIToggleAnimationEvents")
        .Message("OnAnimationStarted_OnValueChange", &UIToggleAnimationEvents::OnAnimationStarted_OnValueChange)
        .Message("OnAnimationCompleted_OnValueChange", &UIToggleAnimationEvents::OnAnimationCompleted_OnValueChange);
}

}  // namespace game
