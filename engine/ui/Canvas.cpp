/*
 * Resolves scale and size through the topmost enabled canvas, so nested canvases share their
 * root's values, and keeps the runtime's canvas registry in step with enabling and disabling.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiScreen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    auto* scaler = root.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1.0f;
    return scaler->ScaleFactorFor(UiScreen::Of(root.GetRuntime()).Size());
}

bool Canvas::IsRootCanvas() const {
    return &RootCanvas() == this;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // Climbs to the top without stopping early, because a higher enabled canvas replaces a nearer
    // one.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (Canvas* c : t->GetObject().GetComponents<Canvas>())
            if (c->Enabled()) root = c;
    return *root;
}

Vector2 Canvas::Size() const {
    const Canvas& root = RootCanvas();
    // A 1920x1080 screen at scale factor 2 gives 960x540 canvas units.
    return UiScreen::Of(root.GetRuntime()).Size() / root.ScaleFactor();
}

void Canvas::OnEnable() {
    CanvasRegistry::Of(GetRuntime()).Register(this);
    EventSystem::Of(GetRuntime());
}

void Canvas::OnDisable() {
    CanvasRegistry::Of(GetRuntime()).Unregister(this);
}

}  // namespace engine
