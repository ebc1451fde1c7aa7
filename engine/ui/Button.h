#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button. Its click handlers run when the player clicks it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<>& OnClick() { return onClick_; }
    // A click on the button: runs the handlers if it is interactable; returns whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    Event<> onClick_;
};

}  // namespace engine
