/*
 * Builds a group's path and linear gain by walking the parent_ links to the root on each call;
 * nothing is cached, so a parent's volume change shows in the next result.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent,
                                 std::weak_ptr<AudioMixer> mixer, float volumeDb)
    : name_(std::move(name)), parent_(std::move(parent)), mixer_(std::move(mixer)) {
    // NaN leaves the 0 dB default in place.
    SetVolumeDb(volumeDb);
}

std::string AudioMixerGroup::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void AudioMixerGroup::SetVolumeDb(float db) {
    if (std::isnan(db)) return;
    volumeDb_ = std::clamp(db, AudioMixer::kMinVolumeDb, AudioMixer::kMaxVolumeDb);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_.get()) {
        // The bottom of the fader is off, as a player dragging a volume slider to zero expects.
        if (g->volumeDb_ <= AudioMixer::kMinVolumeDb) return 0.0f;
        // -6 dB is about 0.501, so -6 under a parent at -6 gives about 0.251.
        gain *= std::pow(10.0f, g->volumeDb_ / 20.0f);
    }
    return gain;
}

}  // namespace engine
