#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Runtime;
class SceneObject;
}  // namespace engine

namespace game {

// The sounds every screen shares: the default click and music clips, the game's mixer and its groups,
// and the object the UI's own audio sources hang from. Each operation has a form on a given runtime
// and one on the current runtime; without a current runtime the latter return nothing.
class KIROUtility {
  public:
    static constexpr const char* kSoundManagerName = "SoundManager";
    static constexpr const char* kClickSoundResource = "Sounds/Effects/Clicks/ClickSound";
    static constexpr const char* kBackgroundMusicResource = "Sounds/Music/Background Music";
    static constexpr const char* kMixerResource = "Sounds/AudioMixer/Music";

    // The object named "SoundManager" (active scene, then the objects kept across loads). When there is
    // none, one is made among the objects kept across loads, so a click on a button that changes the
    // scene is still heard.
    static engine::SceneObject* GetSoundManagerObject(engine::Runtime& runtime);
    static engine::SceneObject* GetSoundManagerObject();
    // A new child of the sound manager object called `name`, with an audio source; returns the source.
    static engine::AudioSource* AddAudioSourceWithName(engine::Runtime& runtime, std::string_view name);
    static engine::AudioSource* AddAudioSourceWithName(std::string_view name);

    // Null when the resource is missing or not a sound (the resources warn about it once).
    static std::shared_ptr<engine::AudioClip> GetButtonClickDefaultAudioClip(engine::Runtime& runtime);
    static std::shared_ptr<engine::AudioClip> GetButtonClickDefaultAudioClip();
    static std::shared_ptr<engine::AudioClip> GetBackgroundMusicDefaultAudioClip(engine::Runtime& runtime);
    static std::shared_ptr<engine::AudioClip> GetBackgroundMusicDefaultAudioClip();

    // The game's mixer, shared by every caller of one runtime; null when the resource is missing.
    static std::shared_ptr<engine::AudioMixer> GetDefaultAudioMixer(engine::Runtime& runtime);
    // The first group of the game's mixer whose path matches `name`; null when none matches. Logs
    // "No Audio Mixer Found" (warning) when there is no mixer, else "Got Audio Mixer".
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupWithGroupName(
        engine::Runtime& runtime, std::string_view name);
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupWithGroupName(
        std::string_view name);
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupEffects(
        engine::Runtime& runtime);
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupEffects();
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupMusic(engine::Runtime& runtime);
    static std::shared_ptr<engine::AudioMixerGroup> GetDefaultAudioMixerGroupMusic();
};

}  // namespace game
