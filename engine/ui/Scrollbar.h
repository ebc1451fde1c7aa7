#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A handle of a given size (a fraction of the bar) sliding along its parent rectangle; Value (0..1)
// is where it is. Dragging the handle moves it; pressing the bar beside the handle moves it by one
// handle size toward the pointer. With steps, the value snaps to that many evenly spaced positions.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    // Clamped to 0..1 and snapped to the steps; the change handlers run when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return size_; }
    // Clamped to 0..1.
    void SetSize(float size);
    int NumberOfSteps() const { return steps_; }
    // 0 or 1: no snapping.
    void SetNumberOfSteps(int steps);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

  private:
    void Set(float value, bool notify);
    float Snapped(float value) const;
    void UpdateVisuals();
    RectTransform* Container() const;
    int Axis() const;
    bool Reversed() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
    float grabOffset_ = 0.0f;
    bool draggingHandle_ = false;
    Event<float> onValueChanged_;
};

}  // namespace engine
