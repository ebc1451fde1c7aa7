#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AnimationTriggers.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/SpriteState.h"

namespace engine {

class Graphic;
class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the controls the player operates. It follows the pointer (inside, pressed) and the
// selection, and shows its state on its target graphic: a colour tint fading between the ColorBlock's
// colours, or a sprite swap. Pressing an interactable control selects it.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    // Animation sets the state's trigger on the object's animator (an IAnimationTriggerReceiver).
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself, active and enabled, and not inside a canvas group that blocks interaction.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);
    const AnimationTriggers& GetAnimationTriggers() const { return triggers_; }
    void SetAnimationTriggers(const AnimationTriggers& triggers) { triggers_ = triggers; }
    // What the transition acts on; until set, the first graphic on the control's own object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* GetImage() const;

    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }
    // Makes this the event system's selected object.
    void Select();

    // A canvas group above changed whether it lets the control be used.
    virtual void OnCanvasGroupChanged();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Shows the current state; at once when `instant`, else over the fade duration.
    void EvaluateAndTransition(bool instant = false);
    virtual void DoStateTransition(SelectionState state, bool instant);

  private:
    void TriggerAnimation(SelectionState state);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers triggers_;
    Ref<Graphic> targetGraphic_;
    bool targetGraphicSet_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool shown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace engine
