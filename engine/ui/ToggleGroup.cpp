/*
 * Enforces the one-on rule over the toggles registered with it. It changes them only through
 * Toggle::SetIsOn, which in turn reads AnyTogglesOn and AllowSwitchOff here, so the order of
 * changes matters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Returns a copy without the dead references, so callers can loop over it while change handlers
// register or unregister toggles.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

// `toggle` must already be on; otherwise, with switching off not allowed, the last of the others
// would refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : Toggles())
        if (t != &toggle) t->SetIsOn(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff_;
    // Allowed for the duration of the loop, since the last toggle would otherwise switch itself
    // back on.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) t->SetIsOn(false, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> toggles = Toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(*toggles.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    // The first one stays on, so the rest can go off without being refused: with A, B and C on,
    // only A remains. This also happens when switching off is allowed.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Removed before being added, so a toggle is listed once; registering again moves it to the
    // end. Dead references go too.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &toggle; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &toggle; });
}

void ToggleGroup::Start() {
    EnsureValidState();
}
void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace engine
