/*
 * Turns a value and a size into the anchors of a handle inside its parent rectangle, and turns
 * presses and drags back into values. The pointer handlers end in SetValue, so clamping, snapping,
 * redrawing and notifying happen in one place, Set. Directions are reduced to an axis index and a
 * reversed flag, which the drawing and pointer code must apply alike for the handle to stay under
 * the pointer.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Scrollbar::HandleRect() const {
    return handle_.Get();
}

int Scrollbar::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

// True when the value grows toward lower coordinates, that is leftward or downward.
bool Scrollbar::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Scrollbar::Snapped(float value) const {
    float v = Mathf::Clamp01(value);
    // Dividing by one less than the count makes both ends reachable: with 5 steps, 0.6 becomes
    // 2.4, rounds to 2 and gives 0.5. The guard also avoids dividing by zero for a single step.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    return v;
}

void Scrollbar::Set(float value, bool notify) {
    float v = Snapped(value);
    // Compared after snapping, so a drag within one step raises no event. The value is stored and
    // drawn before listeners run, so they read the new state.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = steps < 0 ? 0 : steps;
    // The current value is snapped again and listeners hear of it if it changes: 0.6 with 3 steps
    // becomes 0.5.
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

// Null when there is no handle, no parent, or a parent without a rectangle; the pointer handlers
// then leave the value alone.
RectTransform* Scrollbar::Container() const {
    RectTransform* handle = handle_.Get();
    if (!handle) return nullptr;
    Transform* p = handle->GetTransform().Parent();
    return p ? p->GetObject().GetComponent<RectTransform>() : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handle_.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle's low edge can travel only the part of the bar it doesn't cover. Value 0.25 with
    // size 0.2 gives a travel of 0.2 and anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed. Across
    // the bar the anchors stay 0 to 1.
    float travel = value_ * (1.0f - size_);
    Vector2 lo = Vector2::Zero(), hi = Vector2::One();
    if (Reversed()) {
        lo[axis] = 1.0f - travel - size_;
        hi[axis] = 1.0f - travel;
    } else {
        lo[axis] = travel;
        hi[axis] = travel + size_;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    RectTransform* handle = handle_.Get();
    RectTransform* area = Container();
    if (!handle || !area || handle->ContainsScreenPoint(eventData.position)) return;
    // A press on the bar pages toward the pointer.
    Vector2 local;
    if (!handle->ScreenPointToLocal(eventData.position, &local)) return;
    Rect hr = handle->GetRect();
    float beyond = Axis() == 0 ? local.x - hr.Center().x : local.y - hr.Center().y;
    // Reversal flips the sense: on a right-to-left bar, a press left of the handle raises the
    // value. SetValue clamps, so the last page stops at the end.
    bool towardHigher = (beyond > 0.0f) != Reversed();
    SetValue(value_ + (towardHigher ? size_ : -size_));
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared first, so that a drag that fails a check below can't carry on with an older grab.
    draggingHandle_ = false;
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    RectTransform* handle = handle_.Get();
    RectTransform* area = Container();
    if (!handle || !area || !handle->ContainsScreenPoint(eventData.pressPosition)) return;
    // Grabbed where the press landed in the handle, measured from the handle's low edge.
    Vector2 local;
    if (!area->ScreenPointToLocal(eventData.pressPosition, &local)) return;
    Rect r = area->GetRect();
    const int axis = Axis();
    float length = axis == 0 ? r.width : r.height;
    // For a bar from -100 to 100 with value 0.5 and size 0.2, the handle's low edge is at -20; a
    // press at -5 gives a grab offset of 15.
    float low = (axis == 0 ? r.x : r.y) +
                length * (Reversed() ? 1.0f - value_ * (1.0f - size_) - size_ : value_ * (1.0f - size_));
    grabOffset_ = local[axis] - low;
    draggingHandle_ = true;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!draggingHandle_ || eventData.button != PointerButton::Left || !IsInteractable()) return;
    RectTransform* area = Container();
    Vector2 local;
    if (!area || !area->ScreenPointToLocal(eventData.position, &local)) return;
    Rect r = area->GetRect();
    const int axis = Axis();
    float length = axis == 0 ? r.width : r.height;
    float travel = length * (1.0f - size_);
    // A handle that fills the bar has nowhere to go, and the division below would fail.
    if (travel <= 0.0f) return;
    // Continuing that example, a pointer at 15 puts the low edge 100 units along the bar; with 160
    // units of travel the value is 0.625.
    float low = local[axis] - (axis == 0 ? r.x : r.y) - grabOffset_;
    float t = Mathf::Clamp01(low / travel);
    // Reversed bars measure the handle's travel from the high end.
    SetValue(Reversed() ? 1.0f - t : t);
}

// Turning the threshold off lets the handle follow small movements too.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine
