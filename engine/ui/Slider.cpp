/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. A
 * change of value, range or rounding goes through Set, which clamps, stores, redraws and then
 * notifies. The pointer runs the other way: UpdateDrag turns a screen point into a fraction of the
 * area's length and hands it to SetNormalizedValue. OnPointerDown leaves the grab offset in
 * grabOffset_ for the drags that follow, so a drag relies on the press before it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Null when there is no rectangle, no parent or no RectTransform on the parent, which lets
// UpdateDrag try one area after another.
RectTransform* ParentRect(RectTransform* rt) {
    if (!rt) return nullptr;
    Transform* p = rt->GetTransform().Parent();
    return p ? p->GetObject().GetComponent<RectTransform>() : nullptr;
}
}  // namespace

RectTransform* Slider::FillRect() const {
    return fill_.Get();
}
RectTransform* Slider::HandleRect() const {
    return handle_.Get();
}

// The result indexes Vector2 components: 0 is x, 1 is y.
int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// With whole numbers and a range of 0 to 10, 3.6 becomes 4 and 12 becomes 10.
float Slider::Clamped(float value) const {
    float v = Mathf::Clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    float v = Clamped(value);
    // An unchanged value is still redrawn, since the range may have moved under it: at 0.5,
    // raising the maximum from 1 to 2 shifts the handle from 0.5 to 0.25. Returning here also ends
    // the recursion when a handler sets the same value again.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    min_ = value;
    // Runs the stored value through the new range: with a minimum of 0.5, a value of 0.2 becomes
    // 0.5 and the handlers run.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // An empty range has no proportion to compute, so the slider then shows its start.
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(min_, max_, value));
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

// The fill starts as the whole parent and one edge moves along the axis. At 0.25 its upper anchor
// is 0.25, or its lower anchor 0.75 when reversed.
void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 lo = Vector2::Zero(), hi = Vector2::One();
        auto* image = fill->GetComponent<Image>();
        if (image && image->Type() == ImageType::Filled) {
            // A filled image is cropped by its fill amount, so its anchors stay at the full area;
            // moving them too would apply the value twice.
            image->SetFillAmount(n);
        } else if (Reversed()) {
            lo[axis] = 1.0f - n;
        } else {
            hi[axis] = n;
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 lo = Vector2::Zero(), hi = Vector2::One();
        // Equal anchors on the axis pin the handle to one point, while across the axis it still
        // spans the area.
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateDrag(const Vector2& screenPoint) {
    RectTransform* area = ParentRect(handle_.Get());
    if (!area) area = ParentRect(fill_.Get());
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 local;
    if (!area->ScreenPointToLocal(screenPoint, &local)) return;
    Rect r = area->GetRect();
    const int axis = Axis();
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    float from = axis == 0 ? r.x : r.y;
    // In an area 200 wide starting at x = -100, a pointer at local x 50 with no grab offset gives
    // (50 + 100) / 200 = 0.75, or 0.25 when reversed. Points beyond the ends are clamped to them.
    float t = Mathf::Clamp01((local[axis] - grabOffset_[axis] - from) / length);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    // Cleared first, so a press beside the handle does not use the offset of an earlier grab.
    grabOffset_ = Vector2::Zero();
    RectTransform* handle = handle_.Get();
    RectTransform* area = ParentRect(handle);
    if (handle && area && handle->ContainsScreenPoint(eventData.position)) {
        // Measured in the handle's parent, where UpdateDrag measures the pointer.
        Vector2 atPointer, atHandle;
        Matrix4x4 handleToScreen;
        if (area->ScreenPointToLocal(eventData.position, &atPointer) &&
            handle->LocalToScreen(&handleToScreen)) {
            Rect hr = handle->GetRect();
            // The handle's centre goes through screen space into the parent's space, so the
            // difference to the pointer is in the units UpdateDrag subtracts it in.
            Vector3 centre = handleToScreen.MultiplyPoint3x4(Vector3(hr.Center().x, hr.Center().y, 0.0f));
            if (area->ScreenPointToLocal(Vector2(centre.x, centre.y), &atHandle))
                grabOffset_ = atPointer - atHandle;
        }
        // Grabbing the handle leaves the value as it is; it changes with the first drag.
        return;
    }
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace engine
