#include "game/ads/services/IconAdPosition.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// The icon-ad object's own UI rectangle: on itself, else on its first child (a template whose
// root is the icon's canvas).
engine::RectTransform* PlacedRect(engine::SceneObject& o) {
    if (auto* own = o.GetComponent<engine::RectTransform>(); own && o.GetTransform().Parent()) return own;
    for (int i = 0; i < o.GetTransform().ChildCount(); ++i)
        if (auto* rect = o.GetTransform().GetChild(i)->GetObject().GetComponent<engine::RectTransform>())
            return rect;
    return nullptr;
}

}  // namespace

void IconAdPosition::Start() {
    engine::SceneObject* marker = GetScene().Find(kMarkerName);
    if (!marker || marker == &GetObject()) return;
    auto* from = marker->GetComponent<engine::RectTransform>();
    engine::RectTransform* to = PlacedRect(GetObject());
    if (from && to) {
        to->SetAnchorMin(from->AnchorMin());
        to->SetAnchorMax(from->AnchorMax());
        to->SetPivot(from->Pivot());
        to->SetAnchoredPosition(from->AnchoredPosition());
        return;
    }
    GetObject().GetTransform().SetLocalPosition(marker->GetTransform().LocalPosition());
}

}  // namespace game
