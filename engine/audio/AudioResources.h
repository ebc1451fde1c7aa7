#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class AudioClip;
class AudioMixer;
class Runtime;

// Sound resources loaded by name for one runtime (`runtime.Process<AudioResources>()`): each name is read
// once and the same object handed out after, so a mixer changed through one handle is the mixer every
// source uses. Failures are remembered too, so a missing sound is warned about once, not every time.
class AudioResources {
  public:
    explicit AudioResources(Runtime& runtime) : runtime_(runtime) {}

    // <name>.wav or <name>.ogg; null with a warning when missing or unreadable.
    std::shared_ptr<AudioClip> Clip(std::string_view resourceName);
    // <name>.json of type "AudioMixer"; null with a warning when missing or malformed.
    std::shared_ptr<AudioMixer> Mixer(std::string_view resourceName);

  private:
    Runtime& runtime_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::unordered_map<std::string, std::shared_ptr<AudioMixer>> mixers_;
};

}  // namespace engine
