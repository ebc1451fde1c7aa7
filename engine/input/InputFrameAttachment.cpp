/*
 * Passes the runtime's frame start to Input until Detach clears the pointer.
 */
#include "engine/input/InputFrameAttachment.h"

#include "engine/input/Input.h"

namespace engine {

void InputFrameAttachment::BeginFrame(Runtime&) {
    if (input_) input_->BeginFrame();
}

}  // namespace engine
