#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// One clip sounding on a source: the source's own clip, or a one-shot laid over it.
struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    // In the clip's frames; fractional while the pitch or the clip's rate differs from the mixer's.
    double position = 0.0;
    // PlayOneShot's volumeScale; 1 for the source's own clip.
    float volumeScale = 1.0f;
    // Set by the mixer when the clip ran out in the last block.
    bool ended = false;
};

}  // namespace engine
