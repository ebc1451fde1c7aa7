/*
 * Flattens the UI trees under the enabled root canvases into one list of graphics in draw order,
 * each with the alpha, raycast blocking and clip that hold at its place. Collect seeds a State for
 * each canvas from the groups above it, and Visit carries that State down the tree. State is
 * passed by value, so what one object changes reaches its descendants but not its siblings.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct State {
    // Stays the root canvas for the whole walk, so graphics below a nested canvas carry the root
    // too.
    const Canvas* canvas;
    float alpha;
    bool blocks;
    bool clipped;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rects that do not overlap give size zero, not a negative one: spans 0..10 and 20..30 give x0
    // 20, x1 10 and width 0.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void Visit(const SceneObject& object, State state, CanvasRegistry& registry,
           std::vector<CanvasOrder::Entry>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->IsActiveAndEnabled()) continue;
        // A group that ignores its parents replaces the inherited values: under alpha 0.5, a group
        // of 0.8 gives 0.8 here and 0.4 otherwise.
        if (g->IgnoreParentGroups()) {
            state.alpha = g->Alpha();
            state.blocks = g->BlocksRaycasts();
        } else {
            state.alpha *= g->Alpha();
            state.blocks = state.blocks && g->BlocksRaycasts();
        }
    }
    const Mask* mask = object.GetComponent<Mask>();
    if (mask && !mask->IsActiveAndEnabled()) mask = nullptr;
    const bool placed = object.GetComponent<RectTransform>() != nullptr;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        if (!placed) {
            registry.ReportMisplaced(*g);
            continue;
        }
        CanvasOrder::Entry e;
        e.graphic = g;
        e.canvas = state.canvas;
        e.groupAlpha = state.alpha;
        e.blocksRaycasts = state.blocks;
        e.draws = !mask || mask->ShowMaskGraphic();
        e.clipped = state.clipped;
        e.clip = state.clip;
        out.push_back(e);
    }
    const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
    // The clip changes after the object's own graphics are recorded, so a mask clips its children,
    // not itself; nested masks narrow the rect further.
    if (mask || (rectMask && rectMask->IsActiveAndEnabled())) {
        Rect own = RectTransform::ScreenRectOf(object);
        state.clip = state.clipped ? Intersect(state.clip, own) : own;
        state.clipped = true;
    }
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Visit(t.GetChild(i)->GetObject(), state, registry, out);
}

}  // namespace

std::vector<CanvasOrder::Entry> CanvasOrder::Collect(Runtime& runtime) {
    std::vector<Entry> out;
    CanvasRegistry& registry = CanvasRegistry::Of(runtime);
    for (Canvas* canvas : registry.RootCanvasesInDrawOrder()) {
        const SceneObject& root = canvas->GetObject();
        if (!root.ActiveInHierarchy()) continue;
        // Groups above the canvas still fade and gate it.
        State state{canvas, 1.0f, true, false, Rect()};
        if (Transform* p = root.GetTransform().Parent()) {
            state.alpha = CanvasGroup::AlphaFor(p->GetObject());
            state.blocks = CanvasGroup::BlocksRaycastsFor(p->GetObject());
        }
        Visit(root, state, registry, out);
    }
    return out;
}

}  // namespace engine
