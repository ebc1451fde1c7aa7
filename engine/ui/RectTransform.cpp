/*
 * Computes UI layout on demand by climbing from an object to its root canvas and working back
 * down, building each rectangle and its matrix to screen pixels from the parent's. Resolve does
 * this work, and the rectangle, corner and hit-test queries are built on it. It also has a side
 * effect: SyncPosition reconciles each RectTransform on the way with its Transform, so even a
 * const read may move Transforms. Setters just store values, which take effect at the next read.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"

namespace engine {

namespace {

// An enabled canvas on the object with none above it.
const Canvas* RootCanvasOn(const SceneObject& object) {
    for (Canvas* c : object.GetComponents<Canvas>())
        if (c->Enabled() && c->IsRootCanvas()) return c;
    return nullptr;
}

}  // namespace

// Either output may be null; with both null the call still syncs positions. It fails when the
// climb runs out of parents without meeting an enabled root canvas.
bool RectTransform::Resolve(const SceneObject& object, Rect* rect, Matrix4x4* toScreen) {
    if (const Canvas* canvas = RootCanvasOn(object)) {
        Vector2 screen = UiScreen::Of(object.GetRuntime()).Size();
        float scale = canvas->ScaleFactor();
        // On a 1920x1080 screen at scale 2 the canvas is 960x540 units around its centre. Its
        // corner (480, 270) maps to 480 * 2 + 960 = 1920 and 270 * 2 + 540 = 1080.
        Vector2 size = screen / scale;
        Vector2 centre = screen * 0.5f;
        if (rect) *rect = Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
        if (toScreen)
            *toScreen = Matrix4x4::Translate(Vector3(centre.x, centre.y, 0.0f)) *
                        Matrix4x4::Scale(Vector3(scale, scale, 1.0f));
        // So that UI transforms read in screen pixels, as game code expects of an overlay canvas.
        Transform& t = const_cast<SceneObject&>(object).GetTransform();
        if (!t.Parent()) {
            t.SetLocalPosition(Vector3(centre.x, centre.y, 0.0f));
            t.SetLocalRotation(Quaternion::Identity());
            t.SetLocalScale(Vector3(scale, scale, scale));
        }
        return true;
    }
    Transform* parent = object.GetTransform().Parent();
    if (!parent) return false;
    Rect parentRect;
    Matrix4x4 parentToScreen;
    // The parent's rectangle is needed even if the caller wants just the matrix, since anchors are
    // fractions of it. The matrix is built up the chain only on request.
    if (!Resolve(parent->GetObject(), &parentRect, toScreen ? &parentToScreen : nullptr)) return false;

    const Transform& t = object.GetTransform();
    Vector2 position(t.LocalPosition().x, t.LocalPosition().y);
    Rect own = parentRect;
    if (auto* rt = object.GetComponent<RectTransform>()) {
        // Along x, with a parent from -100 to 100, anchors 0.25 and 0.75, sizeDelta 20 and pivot
        // 0.5: the size is 200 * 0.5 + 20 = 120, the anchor point 0.5, the reference -100 + 200 *
        // 0.5 = 0, and the own rectangle starts at -60.
        Vector2 span = rt->anchorMax_ - rt->anchorMin_;
        Vector2 size(parentRect.width * span.x + rt->sizeDelta_.x,
                     parentRect.height * span.y + rt->sizeDelta_.y);
        Vector2 anchorPoint = rt->anchorMin_ + Vector2::Scale(span, rt->pivot_);
        Vector2 reference(parentRect.x + parentRect.width * anchorPoint.x,
                          parentRect.y + parentRect.height * anchorPoint.y);
        position = rt->SyncPosition(reference);
        own = Rect(-rt->pivot_.x * size.x, -rt->pivot_.y * size.y, size.x, size.y);
    }
    if (rect) *rect = own;
    // Depth is flattened: local z is replaced by 0 and z scale by 1.
    if (toScreen)
        *toScreen = parentToScreen * Matrix4x4::TRS(Vector3(position.x, position.y, 0.0f), t.LocalRotation(),
                                                    Vector3(t.LocalScale().x, t.LocalScale().y, 1.0f));
    return true;
}

Vector2 RectTransform::SyncPosition(const Vector2& reference) const {
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    // Decides which side moved. A Transform that differs from the last written place was moved
    // directly, so the anchored position follows it: with reference 50 and a move to 35 it becomes
    // -15. A pending SetAnchoredPosition wins over such a move, and so does the stored value on
    // the first sync.
    if (synced_ && !anchoredSet_ && (local.x != written_.x || local.y != written_.y))
        anchoredPosition_ = Vector2(local.x, local.y) - reference;
    Vector2 p = reference + anchoredPosition_;
    if (local.x != p.x || local.y != p.y) t.SetLocalPosition(Vector3(p.x, p.y, local.z));
    written_ = p;
    synced_ = true;
    anchoredSet_ = false;
    return p;
}

Vector2 RectTransform::AnchoredPosition() const {
    Resolve(GetObject(), nullptr, nullptr);  // picks up a direct move of the Transform
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    // Without this flag the next sync could take a moved Transform as newer and overwrite the
    // value just set.
    anchoredSet_ = true;
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    // Keeps the upper-right corner in place. With sizeDelta 100, pivot 0.5 and anchored position
    // 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the maximum stays at
    // 50. The OffsetMin call also refreshes anchoredPosition_, which is read directly below.
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, Vector2::One() - pivot_));
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, pivot_));
}

void RectTransform::Stretch(const Vector2& offsetMin, const Vector2& offsetMax) {
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::One();
    pivot_ = Vector2(0.5f, 0.5f);
    sizeDelta_ = offsetMax - offsetMin;
    // The midpoint is right because the pivot was just centred. Insets of 10 and -30 give
    // sizeDelta -40 and position -10: a parent 200 wide leaves 160.
    SetAnchoredPosition((offsetMin + offsetMax) * 0.5f);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect parentRect;
    Transform* parent = GetTransform().Parent();
    // Without a resolvable parent the rectangle is empty, so sizeDelta becomes the whole size.
    if (!parent || !Resolve(parent->GetObject(), &parentRect, nullptr)) parentRect = Rect();
    if (axis == RectAxis::Horizontal)
        sizeDelta_.x = size - parentRect.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentRect.height * (anchorMax_.y - anchorMin_.y);
}

Rect RectTransform::GetRect() const {
    Rect r;
    return Resolve(GetObject(), &r, nullptr) ? r : Rect();
}

bool RectTransform::LocalToScreen(Matrix4x4* out) const {
    return Resolve(GetObject(), nullptr, out);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r;
    Matrix4x4 m;
    if (!Resolve(GetObject(), &r, &m)) {
        for (int i = 0; i < 4; ++i) corners[i] = Vector3::Zero();
        return;
    }
    corners[0] = m.MultiplyPoint3x4(Vector3(r.XMin(), r.YMin(), 0.0f));
    corners[1] = m.MultiplyPoint3x4(Vector3(r.XMin(), r.YMax(), 0.0f));
    corners[2] = m.MultiplyPoint3x4(Vector3(r.XMax(), r.YMax(), 0.0f));
    corners[3] = m.MultiplyPoint3x4(Vector3(r.XMax(), r.YMin(), 0.0f));
}

Rect RectTransform::ScreenRectOf(const SceneObject& object) {
    Rect r;
    Matrix4x4 m;
    if (!Resolve(object, &r, &m)) return Rect();
    // Rotation or negative scale can make any corner the extreme one, so all four are compared;
    // the infinities let the first corner set every bound.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (Vector2 c : {Vector2(r.XMin(), r.YMin()), Vector2(r.XMin(), r.YMax()), Vector2(r.XMax(), r.YMax()),
                      Vector2(r.XMax(), r.YMin())}) {
        Vector3 p = m.MultiplyPoint3x4(Vector3(c.x, c.y, 0.0f));
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(GetObject());
}

bool RectTransform::ScreenPointToLocal(const Vector2& screen, Vector2* local) const {
    Matrix4x4 m, inverse;
    // The inverse does not exist when a scale of zero flattens the element.
    if (!Resolve(GetObject(), nullptr, &m) || !m.TryInverse(inverse)) return false;
    Vector3 p = inverse.MultiplyPoint3x4(Vector3(screen.x, screen.y, 0.0f));
    if (local) *local = Vector2(p.x, p.y);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    // Testing in the element's own space keeps hits exact for a rotated element, where the screen
    // box would be too large. Points on the edges count as inside.
    Vector2 local;
    if (!ScreenPointToLocal(screen, &local)) return false;
    Rect r = GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace engine
