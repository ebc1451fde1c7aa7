#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A view into content larger than itself: dragging or the wheel moves the content (its anchored
// position) along the enabled axes, and with inertia it glides on after a drag. Clamped movement
// keeps the viewport inside the content; Elastic behaves as Clamped here. The content should be an
// unscaled child of the viewport, which is the scroll rect's own rectangle unless set. Scrollbars,
// when set, follow the content and move it.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType type) { movement_ = type; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of speed kept after one second of gliding.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate < 0.0f ? 0.0f : rate; }
    // Canvas units moved per wheel notch.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }
    // Kept with the view for the elastic pull-back and the scroll bars' layout; movement is clamped here.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e; }
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return hVisibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v) { hVisibility_ = v; }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return vVisibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v) { vVisibility_ = v; }
    float HorizontalScrollbarSpacing() const { return hSpacing_; }
    void SetHorizontalScrollbarSpacing(float s) { hSpacing_ = s; }
    float VerticalScrollbarSpacing() const { return vSpacing_; }
    void SetVerticalScrollbarSpacing(float s) { vSpacing_ = s; }
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }
    const Vector2& Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    // The normalized position, whenever the content moves.
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Box {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    bool Measure(Box* view, Box* content) const;
    // How far the content must move back so the viewport stays inside it, after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    void UpdateScrollbars();
    bool LocalPointer(const Vector2& screen, Vector2* local) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    ScrollbarVisibility hVisibility_ = ScrollbarVisibility::AutoHideAndExpandViewport;
    ScrollbarVisibility vVisibility_ = ScrollbarVisibility::AutoHideAndExpandViewport;
    float hSpacing_ = -3.0f;
    float vSpacing_ = -3.0f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    bool dragging_ = false;
    bool updatingBars_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 velocity_;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
