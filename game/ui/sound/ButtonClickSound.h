#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace game {

// Gives every control on its object (button, dropdown, slider, toggle) a click: when the behaviour
// starts it makes its own flat audio source with Clip routed to Mixer, and each control's change plays
// it. Without a clip the controls stay silent; without a group the click goes straight to the output.
class ButtonClickSound : public engine::Behaviour {
  public:
    std::shared_ptr<engine::AudioClip> Clip;
    // Runs on each button click; what the behaviour adds stays combinable with other callbacks.
    std::function<void()> Action;
    std::shared_ptr<engine::AudioMixerGroup> Mixer;
    engine::Ref<engine::AudioSource> Audio;

    void Start() override;

  protected:
    void PlayClick();
};

}  // namespace game
