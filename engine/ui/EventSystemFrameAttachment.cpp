/*
 * Passes the frame start to EventSystem::Process, until Detach clears the pointer.
 */
#include "engine/ui/EventSystemFrameAttachment.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void EventSystemFrameAttachment::BeginFrame(Runtime&) {
    if (events_) events_->Process();
}

}  // namespace engine
