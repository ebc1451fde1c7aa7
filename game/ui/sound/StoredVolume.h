#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

namespace game {

// A volume the player sets on a slider: kept in the store under StoreKey (0 when absent) and sent, as
// it is, to the mixer's exposed parameter MixerParameter (decibels, so the scene gives the slider a
// range such as -80..0). Works without a slider (the stored value is applied) and without a mixer
// (the value is still stored; the missing mixer is logged once).
class StoredVolume : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> Slide;
    std::shared_ptr<engine::AudioMixer> Mixer;

    // Reads the stored value, moves the slider to it, then SetValue().
    void Start() override;
    // Stores the slider's value (when there is a slider), then applies the stored value to the mixer.
    void SetValue();
    // Slider to 0 (the store to 0 without one), then SetValue().
    void ResetToDefault();

    const std::string& StoreKey() const { return storeKey_; }
    const std::string& MixerParameter() const { return mixerParameter_; }

  protected:
    StoredVolume(std::string storeKey, std::string mixerParameter)
        : storeKey_(std::move(storeKey)), mixerParameter_(std::move(mixerParameter)) {}

  private:
    std::string storeKey_;
    std::string mixerParameter_;
    bool warnedNoMixer_ = false;
};

// The sound effects' volume: "EffectsVolume" in the store and on the mixer.
class EffectsVolume : public StoredVolume {
  public:
    EffectsVolume() : StoredVolume("EffectsVolume", "EffectsVolume") {}
};

// The background music's volume: "BackgroundMusicVolume" in the store, "MusicVolume" on the mixer.
class BackgroundMusicVolume : public StoredVolume {
  public:
    BackgroundMusicVolume() : StoredVolume("BackgroundMusicVolume", "MusicVolume") {}
};

}  // namespace game
