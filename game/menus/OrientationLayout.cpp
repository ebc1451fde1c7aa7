/*
 * Moves its listed rects to their portrait or landscape placements when the shape of its own area
 * changes, checked at start and in every late update.
 */
#include "game/menus/OrientationLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void OrientationLayout::Start() {
    ApplyIfTurned();
}

void OrientationLayout::LateUpdate() {
    ApplyIfTurned();
}

bool OrientationLayout::IsPortrait() const {
    const auto* area = GetComponent<engine::RectTransform>();
    if (!area) return false;
    const engine::Rect r = area->GetRect();
    // A square area, such as 500 by 500, counts as landscape.
    return r.height > r.width;
}

void OrientationLayout::ApplyIfTurned() {
    const int now = IsPortrait() ? 1 : 0;
    // Placements are written just on a turn, so changes made to the rects in between are kept.
    if (now == applied_) return;
    applied_ = now;
    for (const Placement& p : now ? Portrait : Landscape) {
        engine::RectTransform* rect = p.Rect.Get();
        if (!rect) continue;
        rect->SetAnchorMin(p.Anchor);
        rect->SetAnchorMax(p.Anchor);
        rect->SetPivot(p.Pivot);
        rect->SetAnchoredPosition(p.Position);
        rect->SetSizeDelta(p.Size);
    }
}

}  // namespace game
