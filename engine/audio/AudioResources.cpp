/*
 * Looks up clips and mixers by name, reading from the assets on the first request and from a map
 * afterwards. Both methods take the same path: find the key, load, warn when the lookup gives
 * nothing, store the result even if it is null. The maps have no lock, so calls must not overlap
 * between threads.
 */
#include "engine/audio/AudioResources.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<AudioClip> AudioResources::Clip(std::string_view resourceName) {
    const std::string key(resourceName);
    // A stored null counts as found, so a file added after a failed request is not picked up by
    // this object.
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (const auto file = runtime_.GetAssets().ResolveResource(resourceName, {".wav", ".ogg"})) {
        clip = AudioClip::LoadFile(*file, runtime_.GetLog());
    } else {
        runtime_.GetLog().Warning("Audio clip \"" + key + "\" not found (no " + key + ".wav or " + key +
                                  ".ogg among the resources)");
    }
    clips_.emplace(key, clip);
    return clip;
}

std::shared_ptr<AudioMixer> AudioResources::Mixer(std::string_view resourceName) {
    const std::string key(resourceName);
    if (auto it = mixers_.find(key); it != mixers_.end()) return it->second;
    std::shared_ptr<AudioMixer> mixer;
    if (const auto json = runtime_.GetAssets().LoadSettingsAsset(resourceName, AudioMixer::kAssetType)) {
        mixer = AudioMixer::FromJson(key, *json, runtime_.GetLog());
    } else {
        runtime_.GetLog().Warning("Audio mixer \"" + key + "\" could not be loaded (no " + key +
                                  ".json of type AudioMixer among the resources, or unreadable)");
    }
    mixers_.emplace(key, mixer);
    return mixer;
}

}  // namespace engine
