#pragma once

#include "engine/core/RuntimeAttachment.h"

namespace engine {

class EventSystem;

// Runs the event system's pointer pass at the start of every frame, after Input has taken in the
// frame's events. The runtime owns this; the event system detaches it when it goes.
class EventSystemFrameAttachment : public RuntimeAttachment {
  public:
    explicit EventSystemFrameAttachment(EventSystem& events) : events_(&events) {}
    void BeginFrame(Runtime&) override;
    void Detach() { events_ = nullptr; }

  private:
    EventSystem* events_;
};

}  // namespace engine
