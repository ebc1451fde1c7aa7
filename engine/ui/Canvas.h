#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay };

// The root of a tree of UI drawn over the whole screen, after every camera. Root canvases draw in
// ascending sorting order (ties: the one enabled first draws first); the UI inside one draws in
// hierarchy order, children over their parents. A canvas below another canvas is part of that one's
// tree and draws in place. Enabling a canvas makes the runtime's EventSystem if there is none.
//
// A root canvas at the top of its scene owns its own transform: layout moves it to the screen's centre
// and scales it by ScaleFactor(), so that a UI element's transform position reads in screen pixels.
class Canvas : public Behaviour {
  public:
    RenderMode GetRenderMode() const { return RenderMode::ScreenSpaceOverlay; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit: the CanvasScaler's on this object, else 1. Nested canvases use the
    // root canvas's.
    float ScaleFactor() const;
    // No enabled canvas above this one.
    bool IsRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    const Canvas& RootCanvas() const;
    // The root canvas's size in canvas units: the screen divided by the scale factor.
    Vector2 Size() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortingOrder_ = 0;
};

}  // namespace engine
