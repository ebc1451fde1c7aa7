#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// A looping background sound on a vehicle or scene object: on its first frame it adds an audio source
// and, with a clip set, loops it from 0.1 s later. Without a clip it stays silent (logged).
class BusSoundController : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> BgSource;
    std::shared_ptr<engine::AudioClip> BgSourceClip;

    void Start() override;
};

}  // namespace game
