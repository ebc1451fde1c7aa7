#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace game {

// A screen's click player, bound to its buttons. Without a clip it makes no source and ButtonClick
// logs once and stays silent.
class SoundController : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> ButtonAudioSource;
    std::shared_ptr<engine::AudioClip> ButtonAudioClip;
    // Where the click is mixed (the game's "Effects" group, so the effects volume reaches it); null
    // plays through the output directly.
    std::shared_ptr<engine::AudioMixerGroup> ButtonAudioMixerGroup;

    void Start() override;
    void ButtonClick();

  private:
    bool warnedSilent_ = false;
};

}  // namespace game
