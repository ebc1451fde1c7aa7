#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class Log;
class Runtime;

// A tree of mixer groups (Master -> Music, Effects, ...) and the exposed parameters the game turns: each
// exposed name stands for one group's volume in decibels.
//
// As a settings asset (type "AudioMixer"), groups are listed with their parent's name; the first group
// without a parent is the root ("Master" is made when none is given):
//   { "type": "AudioMixer",
//     "groups": [ { "name": "Master", "volume": 0 }, { "name": "Music", "parent": "Master", "volume": -6 } ],
//     "exposedParameters": { "MusicVolume": "Music" } }
//
// Hazard: the mixer keeps the log it was made with; it must not outlive that log (the runtime's).
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
  public:
    static constexpr const char* kAssetType = "AudioMixer";
    static constexpr float kMinVolumeDb = -80.0f;
    static constexpr float kMaxVolumeDb = 20.0f;

    // A mixer with only its root group, named "Master", at 0 dB.
    static std::shared_ptr<AudioMixer> Create(std::string name, Log& log);
    // From a settings asset's JSON. Bad entries (no name, a repeated name, an unknown parent, a parameter
    // naming no group) are skipped with a warning; the rest loads.
    static std::shared_ptr<AudioMixer> FromJson(std::string name, const nlohmann::json& asset, Log& log);
    // The runtime's instance of settings asset <name>.json, loaded on first use; null with a warning.
    static std::shared_ptr<AudioMixer> Load(Runtime& runtime, std::string_view resourceName);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return groups_.front(); }
    // Root first, then in the order added.
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // Null parent: under the root. A name already in this mixer, an empty one, or a parent from another
    // mixer is refused (null, with a warning).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              const std::shared_ptr<AudioMixerGroup>& parent,
                                              float volumeDb = 0.0f);
    // Null when no group has that name.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    // Groups whose path contains `subPath` as whole names ("Music", "Master/Music"; "Master" gives the
    // root and everything below it), in Groups() order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // Makes `parameter` control the group's volume; false with a warning for an empty or taken name or a
    // group of another mixer. ClearFloat returns it to the volume the group has now.
    bool ExposeParameter(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // Sets the group's volume (dB, clamped like SetVolumeDb). An unknown name, or a value that is not a
    // number, returns false; an unknown name is warned about once.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;
    // Back to the volume the group had when the parameter was exposed.
    bool ClearFloat(std::string_view parameter);
    std::vector<std::string> ExposedParameters() const;

  private:
    struct Exposed {
        std::shared_ptr<AudioMixerGroup> group;
        float initialDb = 0.0f;
    };

    AudioMixer(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    bool Owns(const std::shared_ptr<AudioMixerGroup>& group) const;
    const Exposed* FindExposed(std::string_view parameter) const;
    void WarnUnknown(std::string_view parameter) const;

    std::string name_;
    Log& log_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::unordered_map<std::string, Exposed> exposed_;
    mutable std::unordered_set<std::string> warnedUnknown_;
};

}  // namespace engine
