/*
 * Combines the settings of the groups on an object and its ancestors, walking upwards on each
 * query with nothing cached here. Groups that are not active and enabled are skipped, and one that
 * ignores its parents ends the walk once its own setting has counted. Changes that can alter
 * interactability are pushed to the controls below.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    NotifyControls();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ == ignore) return;
    // Cutting off or restoring the groups above can change the result of InteractableFor, so
    // controls are told here too.
    ignoreParentGroups_ = ignore;
    NotifyControls();
}

void CanvasGroup::OnEnable() {
    NotifyControls();
}
void CanvasGroup::OnDisable() {
    NotifyControls();
}

void CanvasGroup::NotifyControls() {
    for (Selectable* s : GetObject().GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

float CanvasGroup::AlphaFor(const SceneObject& object) {
    float alpha = 1.0f;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            alpha *= g->alpha_;
            // Checked after the multiplication, so 0.5 here under a parent at 0.5 gives 0.5, not
            // 0.25.
            if (g->ignoreParentGroups_) return alpha;
        }
    return alpha;
}

bool CanvasGroup::BlocksRaycastsFor(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->blocksRaycasts_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    return true;
}

bool CanvasGroup::InteractableFor(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    return true;
}

}  // namespace engine
