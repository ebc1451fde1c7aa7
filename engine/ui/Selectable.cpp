/*
 * Reduces pointer, selection and availability to a single state and shows it as a colour tint, a
 * swapped sprite or an animation trigger. Event handlers set a flag and call
 * EvaluateAndTransition, which works out the state and passes it to DoStateTransition unless it is
 * already shown. Selection itself belongs to the event system: this class asks for it and sets its
 * own flag when OnSelect arrives. Changes to the look go through the same path but are applied at
 * once, even when the state stays the same.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The control's own flag isn't enough: it must also be active and enabled, and its canvas groups
// must allow interaction.
bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableFor(GetObject());
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // A control that stops being usable gives up the selection, as the keyboard focus would.
    if (!interactable && hasSelection_) {
        EventSystem& events = EventSystem::Of(GetRuntime());
        // Clears the selection only if it is still this object, so another control's selection
        // isn't lost, and not while the event system is in the middle of a selection change.
        if (events.CurrentSelectedGameObject() == &GetObject() && !events.AlreadySelecting())
            events.SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

// The old look must be undone while transition_ still names it; after the assignment there would
// be no telling which effect to remove. The new look is then applied without a fade.
void Selectable::SetTransition(Transition transition) {
    if (transition == transition_) return;
    // The look the old transition left behind goes.
    if (Graphic* target = TargetGraphic()) {
        if (transition_ == Transition::ColorTint) target->CrossFadeColor(Color::White(), 0.0f, true, true);
        if (transition_ == Transition::SpriteSwap)
            if (auto* image = dynamic_cast<Image*>(target)) image->SetOverrideSprite({});
    }
    transition_ = transition;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransition(true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    EvaluateAndTransition(true);
}

// The flag separates a target explicitly set to null, which means nothing to tint or swap, from
// one never set, which falls back to the Graphic on this object.
Graphic* Selectable::TargetGraphic() const {
    if (targetGraphicSet_) return targetGraphic_.Get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    targetGraphicSet_ = true;
    EvaluateAndTransition(true);
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(TargetGraphic());
}

// The order of the tests is the priority. A press usually selects the control as well, so it shows
// Pressed while held, then Selected on release even with the pointer still over it; Highlighted
// appears only without selection.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem& events = EventSystem::Of(GetRuntime());
    // A request made during another selection change is dropped, not queued.
    if (!events.AlreadySelecting()) events.SetSelectedGameObject(&GetObject());
}

// A group can change whether this control is usable without any flag here changing, so the state
// is worked out again.
void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable() && eventData.eventSystem) eventData.eventSystem->SetSelectedGameObject(&GetObject());
    // Recorded even when the control isn't interactable. Disabled outranks it in
    // CurrentSelectionState, but if the control becomes usable while the button is held, it shows
    // Pressed.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() {
    // Forgets what was shown before, so the current state is applied in full and without a fade.
    shown_ = false;
    EvaluateAndTransition(true);
}

// Gives up the selection first, then clears the flags whatever the event system did, so no hover
// or press survives until the next enable.
void Selectable::OnDisable() {
    if (hasSelection_) {
        EventSystem& events = EventSystem::Of(GetRuntime());
        if (events.CurrentSelectedGameObject() == &GetObject() && !events.AlreadySelecting())
            events.SetSelectedGameObject(nullptr);
    }
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    // Called directly because EvaluateAndTransition does nothing for a component that isn't active
    // and enabled. The target is thus left in its normal look rather than the disabled one.
    DoStateTransition(SelectionState::Normal, true);
    shown_ = false;
}

// Setting instant does two things: it skips the fade and it reapplies a state already shown. The
// setters need the second, since new colours or sprites leave the state itself unchanged. Without
// it, repeated events for the same state don't restart a running fade.
void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled()) return;
    SelectionState state = CurrentSelectionState();
    if (shown_ && !instant && state == shownState_) return;
    shown_ = true;
    shownState_ = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Handled before the target is looked up, because animation needs no Graphic; instant has no
    // effect on this path.
    if (transition_ == Transition::Animation) {
        TriggerAnimation(state);
        return;
    }
    Graphic* target = TargetGraphic();
    if (!target) return;
    if (transition_ == Transition::ColorTint) {
        Color tint = colors_.normalColor;
        switch (state) {
            case SelectionState::Normal:
                tint = colors_.normalColor;
                break;
            case SelectionState::Highlighted:
                tint = colors_.highlightedColor;
                break;
            case SelectionState::Pressed:
                tint = colors_.pressedColor;
                break;
            case SelectionState::Selected:
                tint = colors_.selectedColor;
                break;
            case SelectionState::Disabled:
                tint = colors_.disabledColor;
                break;
        }
        // The multiplier scales the chosen tint, and an instant change is a fade of zero length.
        target->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true,
                               true);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(target);
        // Swapping sprites needs an Image; with another kind of Graphic as target the state
        // changes without a visible effect.
        if (!image) return;
        std::string sprite;
        switch (state) {
            case SelectionState::Normal:
                break;
            case SelectionState::Highlighted:
                sprite = spriteState_.highlightedSprite;
                break;
            case SelectionState::Pressed:
                sprite = spriteState_.pressedSprite;
                break;
            case SelectionState::Selected:
                sprite = spriteState_.selectedSprite;
                break;
            case SelectionState::Disabled:
                sprite = spriteState_.disabledSprite;
                break;
        }
        image->SetOverrideSprite(std::move(sprite));
    }
}

void Selectable::TriggerAnimation(SelectionState state) {
    auto* animator = GetObject().GetComponent<IAnimationTriggerReceiver>();
    if (!animator) return;
    const AnimationTriggers& t = triggers_;
    // All five triggers are reset before one is set. When states change faster than the animator
    // consumes triggers, say Highlighted then Pressed, a leftover one could otherwise fire later
    // and show an outdated state.
    for (const std::string* name : {&t.normalTrigger, &t.highlightedTrigger, &t.pressedTrigger, &t.selectedTrigger,
                                    &t.disabledTrigger})
        animator->ResetTrigger(*name);
    switch (state) {
        case SelectionState::Normal: animator->SetTrigger(t.normalTrigger); break;
        case SelectionState::Highlighted: animator->SetTrigger(t.highlightedTrigger); break;
        case SelectionState::Pressed: animator->SetTrigger(t.pressedTrigger); break;
        case SelectionState::Selected: animator->SetTrigger(t.selectedTrigger); break;
        case SelectionState::Disabled: animator->SetTrigger(t.disabledTrigger); break;
    }
}

}  // namespace engine
