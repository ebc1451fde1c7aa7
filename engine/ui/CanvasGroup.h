#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class SceneObject;

// Fades and gates a whole subtree of UI: alpha multiplies everything below it; a group that is not
// interactable makes the controls below it ignore the pointer; one that does not block raycasts
// lets touches pass through. A group that ignores parent groups starts the chain afresh.
class CanvasGroup : public Behaviour {
  public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool Interactable() const { return interactable_; }
    // Controls below change to or from their disabled look at once.
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    // What the enabled groups at and above `object` add up to.
    static float AlphaFor(const SceneObject& object);
    static bool BlocksRaycastsFor(const SceneObject& object);
    static bool InteractableFor(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void NotifyControls();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
