#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by pressing and dragging along the slider. The fill
// rectangle stretches from the start to the value and the handle sits at it (their anchors are
// moved); a filled image as the fill also gets the value as its fill amount. The pointer is measured
// along the handle's parent, else the fill's parent, else the slider itself.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return min_; }
    void SetMinValue(float value);
    float MaxValue() const { return max_; }
    void SetMaxValue(float value);
    // Values are rounded to whole numbers.
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    // Clamped (and rounded with whole numbers); the change handlers run when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

  private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const Vector2& screenPoint);
    int Axis() const;
    bool Reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    // Where in the handle it was grabbed, so it does not jump to the pointer.
    Vector2 grabOffset_;
    Event<float> onValueChanged_;
};

}  // namespace engine
