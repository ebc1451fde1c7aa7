#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->Interactable()) return false;
            if (g->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace engine
