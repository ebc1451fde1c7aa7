/*
 * Looks up shared audio objects by fixed names and resource paths, and creates the sound manager
 * object on demand. The forms without a runtime fetch the current one and forward to the form that
 * takes it, so the real work is written once. Group lookups run from the Effects or Music shortcut
 * through the lookup by name to the default mixer. Nothing is cached here; each call asks the
 * runtime again.
 */
#include "game/ui/sound/KIROUtility.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game {

engine::SceneObject* KIROUtility::GetSoundManagerObject(engine::Runtime& runtime) {
    // Searching first is what keeps calls from piling up managers: an object made by an earlier
    // call is found by its name and returned.
    if (engine::SceneObject* found = runtime.Find(kSoundManagerName)) return found;
    return runtime.Scenes().PersistentScene().CreateObject(kSoundManagerName);
}

engine::SceneObject* KIROUtility::GetSoundManagerObject() {
    engine::Runtime* runtime = engine::Runtime::Current();
    // The null test must come before the dereference. The other forms without a runtime follow the
    // same pattern, and log nothing in that case because the log belongs to the runtime.
    return runtime ? GetSoundManagerObject(*runtime) : nullptr;
}

engine::AudioSource* KIROUtility::AddAudioSourceWithName(engine::Runtime& runtime, std::string_view name) {
    engine::SceneObject* manager = GetSoundManagerObject(runtime);
    // The child is created in the manager's scene rather than the active one, so parent and child
    // stay in one scene. There is no search for an existing child: two calls with the same name
    // make two children, each with its own source.
    engine::SceneObject* child =
        manager->GetScene().CreateObject(std::string(name), &manager->GetTransform());
    return child->AddComponent<engine::AudioSource>();
}

engine::AudioSource* KIROUtility::AddAudioSourceWithName(std::string_view name) {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? AddAudioSourceWithName(*runtime, name) : nullptr;
}

std::shared_ptr<engine::AudioClip> KIROUtility::GetButtonClickDefaultAudioClip(engine::Runtime& runtime) {
    // The resources object is obtained per runtime through Process, so clips are looked up in the
    // runtime passed in, not in the current one.
    return runtime.Process<engine::AudioResources>().Clip(kClickSoundResource);
}

std::shared_ptr<engine::AudioClip> KIROUtility::GetButtonClickDefaultAudioClip() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? GetButtonClickDefaultAudioClip(*runtime) : nullptr;
}

std::shared_ptr<engine::AudioClip> KIROUtility::GetBackgroundMusicDefaultAudioClip(engine::Runtime& runtime) {
    return runtime.Process<engine::AudioResources>().Clip(kBackgroundMusicResource);
}

std::shared_ptr<engine::AudioClip> KIROUtility::GetBackgroundMusicDefaultAudioClip() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? GetBackgroundMusicDefaultAudioClip(*runtime) : nullptr;
}

std::shared_ptr<engine::AudioMixer> KIROUtility::GetDefaultAudioMixer(engine::Runtime& runtime) {
    return runtime.Process<engine::AudioResources>().Mixer(kMixerResource);
}

std::shared_ptr<engine::AudioMixerGroup> KIROUtility::GetDefaultAudioMixerGroupWithGroupName(
    engine::Runtime& runtime, std::string_view name) {
    std::shared_ptr<engine::AudioMixer> mixer = GetDefaultAudioMixer(runtime);
    // A missing mixer ends the search here, before the pointer is used; callers get the same null
    // as for an unmatched name, and only the log tells the two apart.
    if (!mixer) {
        runtime.GetLog().Warning("No Audio Mixer Found");
        return nullptr;
    }
    std::vector<std::shared_ptr<engine::AudioMixerGroup>> groups = mixer->FindMatchingGroups(name);
    // Logged before the result is examined, so this message also appears when no group matched.
    runtime.GetLog().Info("Got Audio Mixer");
    return groups.empty() ? nullptr : groups.front();
}

std::shared_ptr<engine::AudioMixerGroup> KIROUtility::GetDefaultAudioMixerGroupWithGroupName(
    std::string_view name) {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? GetDefaultAudioMixerGroupWithGroupName(*runtime, name) : nullptr;
}

std::shared_ptr<engine::AudioMixerGroup> KIROUtility::GetDefaultAudioMixerGroupEffects(
    engine::Runtime& runtime) {
    return GetDefaultAudioMixerGroupWithGroupName(runtime, "Effects");
}

std::shared_ptr<engine::AudioMixerGroup> KIROUtility::GetDefaultAudioMixerGroupEffects() {
    // Goes through the form that resolves the current runtime, so a null runtime is dealt with
    // there and needs no test here.
    return GetDefaultAudioMixerGroupWithGroupName("Effects");
}

std::shared_ptr<engine::AudioMixerGroup> KIROUtility::GetDefaultAudioMixerGroupMusic(
    engine::Runtime& runtime) {
    return GetDefaultAudioMixerGroupWithGroupName(runtime, "Music");
}

std::shared_ptr<engine::AudioMixerGroup> KIROUtility::GetDefaultAudioMixerGroupMusic() {
    return GetDefaultAudioMixerGroupWithGroupName("Music");
}

}  // namespace game
