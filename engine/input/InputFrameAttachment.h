#pragma once

#include "engine/core/RuntimeAttachment.h"

namespace engine {

class Input;

// Advances Input at the start of every frame. The runtime owns this; Input detaches it when it goes,
// so a runtime that outlives its Input never calls into freed memory.
class InputFrameAttachment : public RuntimeAttachment {
public:
    explicit InputFrameAttachment(Input& input) : input_(&input) {}
    void BeginFrame(Runtime&) override;
    void Detach() { input_ = nullptr; }

private:
    Input* input_;
};

}  // namespace engine
