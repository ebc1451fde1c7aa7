/*
 * Keeps the list of canvases that drawing starts from and remembers which misplaced graphics were
 * already reported. Canvases are held as Ref handles, and handles gone null are skipped by the
 * query and dropped at the next change to the list.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

CanvasRegistry& CanvasRegistry::Of(Runtime& runtime) {
    return runtime.Process<CanvasRegistry>();
}

void CanvasRegistry::Register(Canvas* canvas) {
    // Removing it first keeps one entry per canvas and moves a re-registered canvas behind the
    // others, which decides ties in sorting order.
    Unregister(canvas);
    canvases_.emplace_back(canvas);
}

void CanvasRegistry::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.Get() == canvas; });
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return out;
}

void CanvasRegistry::ReportMisplaced(Graphic& graphic) {
    if (!reported_.insert(Ref<Graphic>(&graphic)).second) return;
    graphic.GetLog().Error("UI graphic on '" + graphic.Name() +
                             "' has no RectTransform; it is not drawn and takes no pointer hits");
}

}  // namespace engine
