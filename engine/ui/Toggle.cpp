/*
 * Holds an on/off state that has to agree with the toggle's group. Clicks and code both end in
 * SetIsOn, which stores the state, lets the group react, fades the graphic and then runs the
 * handlers. The group calls back into SetIsOn on the other toggles, and the early return for an
 * unchanged state ends that exchange.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {
constexpr float kCheckFadeSeconds = 0.1f;
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked, because AnyTogglesOn reads it: the toggles being switched
    // off must already see this one on, or the last of them would switch itself back on.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The group keeps one on unless it may be empty.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            // Reached with `on` false when this was the last one on and the group may not be
            // empty: the toggle goes back to on.
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic(toggleTransition_ == ToggleTransition::None);
    // A refused switch-off leaves isOn_ different from `on`, so no handler hears of it.
    if (notify && isOn_ == on) onValueChanged_.Invoke(isOn_);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic(true);
}

Graphic* Toggle::GetGraphic() const {
    return graphic_.Get();
}

ToggleGroup* Toggle::Group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    // A disabled toggle only stores the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) group->RegisterToggle(*this);
    if (group && isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Click();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        if (isOn_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
    }
    // Shown at once, so a toggle that appears does not fade its mark in.
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::ShowGraphic(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kCheckFadeSeconds, true);
}

}  // namespace engine
