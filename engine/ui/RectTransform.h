#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

enum class RectAxis { Horizontal, Vertical };

// Makes its object a UI element: a rectangle placed relative to the parent's rectangle (or the canvas).
// The anchors are fractions of the parent rectangle; where they differ the element stretches with the
// parent. SizeDelta is the size beyond the anchors' span; AnchoredPosition places the pivot relative to
// the anchors' reference point. The object's Transform rotation and scale still apply about the pivot,
// and its local position is kept equal to the pivot's place in the parent: moving the Transform
// directly moves the anchored position with it (seen at the next layout read).
//
// Objects under a canvas without a RectTransform lay out as if stretched over their parent. Layout is
// computed on each read (every query here, drawing, hit tests), so it always follows the screen, the
// parents and the anchors. Hazard: the Transform is brought in line only by such a read, so a UI
// object's Transform position may be stale until the next one.
class RectTransform : public Component {
  public:
    const Vector2& AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v) { anchorMin_ = v; }
    const Vector2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v) { anchorMax_ = v; }
    const Vector2& Pivot() const { return pivot_; }
    void SetPivot(const Vector2& v) { pivot_ = v; }
    const Vector2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    // Lower-left and upper-right corners relative to the anchors (edges' insets).
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& v);
    // Anchors, pivot and offsets in one call: stretched over the parent with these insets.
    void Stretch(const Vector2& offsetMin = Vector2::Zero(), const Vector2& offsetMax = Vector2::Zero());
    // Sizes the element along one axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // In the element's own space, the pivot at the origin, in canvas units. Empty when not under a canvas.
    Rect GetRect() const;
    // Own space to screen pixels (origin bottom-left); false when the object is not under an enabled
    // canvas.
    bool LocalToScreen(Matrix4x4* out) const;
    // Screen pixels: bottom-left, top-left, top-right, bottom-right. All zero when not under a canvas.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The screen-space box around the corners.
    Rect ScreenRect() const;
    // False when not under a canvas or the element is flattened to nothing.
    bool ScreenPointToLocal(const Vector2& screen, Vector2* local) const;
    bool ContainsScreenPoint(const Vector2& screen) const;

    // The same for any object under a canvas, with or without a RectTransform.
    static bool Resolve(const SceneObject& object, Rect* rect, Matrix4x4* toScreen);
    static Rect ScreenRectOf(const SceneObject& object);

  private:
    // Moves the Transform to where the anchors put the pivot; returns that place.
    Vector2 SyncPosition(const Vector2& anchorReference) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    // What layout last wrote into the Transform, to tell a direct move from our own.
    mutable Vector2 written_;
    mutable bool synced_ = false;
    mutable bool anchoredSet_ = false;
};

}  // namespace engine
