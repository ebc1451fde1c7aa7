/*
 * Walks the collected canvas entries from last to first and keeps those that pass every filter, so
 * the hits come out in reverse collection order.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Runtime& runtime, const Vector2& p) {
    std::vector<CanvasOrder::Entry> entries = CanvasOrder::Collect(runtime);
    std::vector<RaycastResult> hits;
    // The signed index lets the loop stop at -1, and run zero times on an empty list.
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
        const CanvasOrder::Entry& e = entries[i];
        Graphic* g = e.graphic;
        if (!g->RaycastTarget() || !e.blocksRaycasts) continue;
        // The bounds are inclusive, so a point exactly on a clip edge still hits.
        if (e.clipped &&
            (p.x < e.clip.XMin() || p.x > e.clip.XMax() || p.y < e.clip.YMin() || p.y > e.clip.YMax()))
            continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt || !rt->ContainsScreenPoint(p) || !g->IsRaycastLocationValid(p)) continue;
        RaycastResult r;
        r.gameObject = &g->GetObject();
        r.graphic = g;
        r.sortingOrder = e.canvas->SortingOrder();
        // The index among all entries, not among hits: if entries 4 and 1 are hit, their depths
        // are 4 and 1.
        r.depth = i;
        r.screenPosition = p;
        hits.push_back(r);
    }
    return hits;
}

}  // namespace engine
