/*
 * Moves a content rectangle behind a viewport and keeps two optional scrollbars in step with it.
 * Pointer, wheel, glide and scrollbar input each work out a wanted anchored position and pass it
 * to SetContentAnchoredPosition, which applies it, refreshes the bars and raises the change event.
 * Geometry comes from Measure, which puts view and content in the viewport's local space, so
 * limits and normalized positions are plain differences of edges. Drag handlers only record the
 * start and place the content; LateUpdate turns the movement into velocity, glides after release
 * and pulls stray content back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

RectTransform* ScrollRect::Content() const {
    return content_.Get();
}
void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

// Without a viewport of its own the view is this object's rectangle, so callers get null only when
// that is missing too.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetComponent<RectTransform>();
}

Scrollbar* ScrollRect::HorizontalScrollbar() const {
    return horizontalBar_.Get();
}
Scrollbar* ScrollRect::VerticalScrollbar() const {
    return verticalBar_.Get();
}

// Null only detaches the bar. Otherwise a listener is added that holds Refs rather than raw
// pointers and checks that the scroll rect still resolves before using it. The updatingBars_ test
// keeps a refresh made by UpdateScrollbars from steering the content in turn.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    horizontalBar_ = bar;
    if (!bar) return;
    Ref<ScrollRect> self(this);
    Ref<Scrollbar> mine(bar);
    bar->OnValueChanged().AddListener([self, mine](float v) {
        // A bar that was replaced since keeps its listener; it no longer steers.
        if (ScrollRect* s = self.Get(); s && s->horizontalBar_ == mine && !s->updatingBars_)
            s->SetNormalizedAxis(v, 0);
    });
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalBar_ = bar;
    if (!bar) return;
    Ref<ScrollRect> self(this);
    Ref<Scrollbar> mine(bar);
    bar->OnValueChanged().AddListener([self, mine](float v) {
        if (ScrollRect* s = self.Get(); s && s->verticalBar_ == mine && !s->updatingBars_)
            s->SetNormalizedAxis(v, 1);
    });
    UpdateScrollbars();
}

// Returns false, leaving at least the content box unset, when a rectangle is missing or a corner
// can't be mapped; callers must check before reading either box.
bool ScrollRect::Measure(Box* view, Box* content) const {
    RectTransform* viewport = Viewport();
    RectTransform* c = content_.Get();
    if (!viewport || !c) return false;
    Rect v = viewport->GetRect();
    view->min = Vector2(v.XMin(), v.YMin());
    view->max = Vector2(v.XMax(), v.YMax());
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starting from the infinities lets the first corner set both bounds, and taking all four
    // gives an upright box even when the content is rotated.
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (const Vector3& corner : corners) {
        Vector2 local;
        if (!viewport->ScreenPointToLocal(Vector2(corner.x, corner.y), &local)) return false;
        lo = Vector2::Min(lo, local);
        hi = Vector2::Max(hi, local);
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector2 size = hi - lo, viewSize = view->Size(), pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] >= viewSize[axis]) continue;
        // A view 100 wide with content 60 wide and pivot 0.5 has 40 to share out: the low edge
        // moves down 20 and the high edge up 20. The content box is thus never meaningfully
        // smaller than the view, which CalculateOffset and NormalizedPosition build on.
        float grow = viewSize[axis] - size[axis];
        lo[axis] -= grow * pivot[axis];
        hi[axis] += grow * (1.0f - pivot[axis]);
    }
    content->min = lo;
    content->max = hi;
    return true;
}

// The delta is relative to where the content stands now, since Measure reads its present place.
// With a view of 0 to 100 and content from -50 to 150, a delta of 70 puts the low edge at 20,
// leaving a gap, so the offset is -20. Disabled axes get no correction.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Box view, content;
    if (!Measure(&view, &content)) return offset;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float lo = content.min[axis] + delta[axis], hi = content.max[axis] + delta[axis];
        float toLow = view.min[axis] - lo, toHigh = view.max[axis] - hi;
        // Content is at least as large as the view here, so a gap can open at one end only and the
        // second test can be an else. The small tolerance keeps rounding noise from causing
        // endless tiny corrections.
        if (toLow < -0.001f)
            offset[axis] = toLow;
        else if (toHigh > 0.001f)
            offset[axis] = toHigh;
    }
    return offset;
}

// Axes that are switched off keep their current coordinate, so callers may pass a full position.
// An unchanged position returns early and raises no event; after a real move the bars are updated
// before listeners run, so listeners see them in step.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateScrollbars();
    onValueChanged_.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    Box view, content;
    Vector2 out;
    if (!Measure(&view, &content)) return out;
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 0 to 100 and content from -50 to 150, 100 units are hidden and 50 of them
        // lie below the view, giving 0.5.
        float hidden = content.Size()[axis] - view.Size()[axis];
        // Nothing hidden: at the start when the content is left of (below) the view, else the end.
        out[axis] = hidden <= 0.0f ? (view.min[axis] > content.min[axis] ? 1.0f : 0.0f)
                                   : (view.min[axis] - content.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

// Works backwards from NormalizedPosition: for 0.25 with 100 units hidden and the view starting at
// 0, the content's low edge belongs at -25; if it is at -50, the content moves by 25. The value
// isn't clamped here, so one outside 0 to 1 moves the content past its edge.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    Box view, content;
    RectTransform* c = content_.Get();
    if (!c || !Measure(&view, &content)) return;
    float hidden = content.Size()[axis] - view.Size()[axis];
    float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = c->AnchoredPosition();
    float move = wantedMin - content.min[axis];
    // Moves this small are dropped, which also leaves any glide running; this absorbs rounding
    // when a bar hands back the value it was given.
    if (std::fabs(move) <= 0.01f) return;
    position[axis] += move;
    // Code and scrollbars move the content along any axis, whatever the drag axes are.
    bool& enabled = axis == 0 ? horizontal_ : vertical_;
    // SetContentAnchoredPosition restores the coordinate of a disabled axis, so the flag is raised
    // just for this call. Clearing the velocity afterwards stops an old glide from carrying the
    // content off the requested place.
    bool was = enabled;
    enabled = true;
    SetContentAnchoredPosition(position);
    enabled = was;
    velocity_[axis] = 0.0f;
}

void ScrollRect::UpdateScrollbars() {
    Box view, content;
    if (!Measure(&view, &content)) return;
    Vector2 normalized = NormalizedPosition();
    // The handle takes the visible share of the content: a view of 100 over content of 200 gives
    // 0.5. Values are set without notifying, and the flag also silences the listeners above while
    // the bars change.
    updatingBars_ = true;
    if (Scrollbar* h = horizontalBar_.Get()) {
        h->SetSize(content.Size().x > 0.0f ? Mathf::Clamp01(view.Size().x / content.Size().x) : 1.0f);
        h->SetValueWithoutNotify(normalized.x);
    }
    if (Scrollbar* v = verticalBar_.Get()) {
        v->SetSize(content.Size().y > 0.0f ? Mathf::Clamp01(view.Size().y / content.Size().y) : 1.0f);
        v->SetValueWithoutNotify(normalized.y);
    }
    updatingBars_ = false;
}

bool ScrollRect::LocalPointer(const Vector2& screen, Vector2* local) const {
    RectTransform* viewport = Viewport();
    return viewport && viewport->ScreenPointToLocal(screen, local);
}

// A left press stops a glide at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // The button is tested first because LocalPointer writes pointerStart_ directly. The start is
    // taken from the current pointer position, so the content doesn't jump by the distance covered
    // before the drag began.
    if (eventData.button != PointerButton::Left || !content_ ||
        !LocalPointer(eventData.position, &pointerStart_))
        return;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 local;
    if (!dragging_ || eventData.button != PointerButton::Left || !content_ ||
        !LocalPointer(eventData.position, &local))
        return;
    // The position is computed from the drag's start rather than added up per event. A pointer
    // that overshoots an edge by 30 units must therefore come back those 30 before the content
    // moves again.
    Vector2 position = contentStart_ + (local - pointerStart_);
    position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

// The velocity is left as it is, for LateUpdate to glide on.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content_) return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away from the player shows what is above, so the content moves down.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel direction drives it: a scroll of (3, 1) on a
    // vertical view becomes 3 along y and nothing along x.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->AnchoredPosition() + delta * sensitivity_;
    if (movement_ != MovementType::Unrestricted)
        position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    float dt = GetRuntime().Clock().UnscaledDeltaTime();
    Vector2 position = c->AnchoredPosition();
    if (dragging_ && inertia_ && dt > 0.0f) {
        // Velocity is smoothed rather than copied: 10 units in 0.02 s is 500 per second, and
        // blending by 0.2 takes a resting velocity to 100. One jerky frame before release thus
        // can't decide the whole glide.
        Vector2 moved = (position - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    } else if (!dragging_ && velocity_.SqrMagnitude() > 0.0f && dt > 0.0f) {
        for (int axis = 0; axis < 2; ++axis) {
            // Raising the rate to the frame time makes the slowdown independent of frame rate, as
            // two half-second steps multiply to one full step. Speeds under 1 unit per second
            // become zero, since decay alone would hardly ever end the glide.
            velocity_[axis] *= std::pow(deceleration_, dt);
            if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
            position[axis] += velocity_[axis] * dt;
        }
        if (!inertia_) velocity_ = Vector2::Zero();
        if (movement_ != MovementType::Unrestricted) {
            // An axis that hit an edge loses its speed, while the other glides on.
            Vector2 offset = CalculateOffset(position - c->AnchoredPosition());
            position += offset;
            for (int axis = 0; axis < 2; ++axis)
                if (offset[axis] != 0.0f) velocity_[axis] = 0.0f;
        }
        SetContentAnchoredPosition(position);
    } else if (!dragging_ && movement_ != MovementType::Unrestricted) {
        // Content that shrank or moved in code is brought back.
        Vector2 offset = CalculateOffset(Vector2::Zero());
        if (offset.SqrMagnitude() > 0.0f) SetContentAnchoredPosition(position + offset);
    }
    // Stored on idle frames as well, so the first frame of a drag measures only its own movement.
    // The bars are refreshed even without a move because the content or view may have been
    // resized.
    previousPosition_ = c->AnchoredPosition();
    UpdateScrollbars();
}

// A drag cut off by disabling doesn't resume: OnDrag ignores events until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

}  // namespace engine
