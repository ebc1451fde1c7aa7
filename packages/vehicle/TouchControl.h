#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"

namespace vehicle {

// Base of the on-screen controls a finger (or the mouse) operates. MobileControls hands each finger
// to the control it went down on and keeps it there until the finger lifts; code and tests may call
// the pointer operations directly.
class TouchControl : public engine::Selectable {
  public:
    // Where the control is on screen: pixels, origin bottom-left, as Input reports touches. With a
    // RectTransform under a canvas that is where it is laid out (and drawn); otherwise the rectangle
    // set here, for controls that have no picture.
    engine::Rect ScreenRect() const;
    void SetScreenRect(const engine::Rect& rect) { screenRect_ = rect; }
    bool Held() const { return held_; }

    // A finger went down at `position`; false (and nothing happens) while not interactable.
    bool PointerDown(engine::Vector2 position);
    void PointerMove(engine::Vector2 position);
    void PointerUp();
    // A finger down at the middle of the control, and lifted.
    bool Press() { return PointerDown(ScreenRect().Center()); }
    void Release() { PointerUp(); }

    // A hidden or disabled control lets go, so nothing stays held behind the player's back.
    void OnDisable() override;

  protected:
    virtual void Pressed(engine::Vector2) {}
    virtual void Moved(engine::Vector2) {}
    virtual void Released() {}

  private:
    engine::Rect screenRect_;
    bool held_ = false;
};

}  // namespace vehicle
