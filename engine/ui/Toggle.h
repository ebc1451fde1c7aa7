#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch. Changing the value runs the change handlers, unless asked not to. Its graphic
// (the check mark) shows while it is on, fading in and out unless the transition is None. In a
// toggle group, switching one on switches the others off, and the last one on stays on unless the
// group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    enum class ToggleTransition { None, Fade };

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    Event<bool>& OnValueChanged() { return onValueChanged_; }
    // A click on the toggle: flips it if interactable.
    bool Click();

    Graphic* GetGraphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition transition) { toggleTransition_ = transition; }
    ToggleGroup* Group() const;
    // Joins the group (nullptr: none); joining while on switches the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowGraphic(bool instant);

    bool isOn_ = true;
    Event<bool> onValueChanged_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
