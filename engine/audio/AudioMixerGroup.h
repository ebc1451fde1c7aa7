#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// One bus of an AudioMixer: a volume in decibels applied to every source routed to it and to the groups
// below it. Made only by AudioMixer::AddGroup. A group keeps its parents alive, so a source holding its
// group stays valid even when the mixer goes.
class AudioMixerGroup {
  public:
    const std::string& Name() const { return name_; }
    // Names from the root down, '/' between them ("Master/Music").
    std::string Path() const;
    // Null for the mixer's root group.
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent_; }
    // Null once the mixer has gone.
    std::shared_ptr<AudioMixer> Mixer() const { return mixer_.lock(); }

    // Clamped to AudioMixer::kMinVolumeDb..kMaxVolumeDb; a value that is not a number is ignored.
    float VolumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db);
    // Linear gain of this group times that of every parent; kMinVolumeDb or below is silence.
    float Gain() const;

  private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent,
                    std::weak_ptr<AudioMixer> mixer, float volumeDb);

    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    std::weak_ptr<AudioMixer> mixer_;
    float volumeDb_ = 0.0f;
};

}  // namespace engine
