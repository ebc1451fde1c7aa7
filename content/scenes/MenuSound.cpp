#include "content/scenes/MenuSound.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/sound/KIROUtility.h"
#include "game/ui/sound/SoundController.h"
#include "game/ui/sound/SoundManagerListener.h"
#include "game/ui/sound/StoredVolume.h"

namespace content::parts {

namespace {
constexpr const char* kClickObjectName = "ButtonClickSound";
}

engine::Ref<game::SoundController> SharedClickSound(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    engine::SceneObject* manager = game::KIROUtility::GetSoundManagerObject(runtime);
    if (!manager->GetComponent<game::SoundManagerListener>()) {
        manager->AddComponent<engine::AudioListener>();
        manager->AddComponent<game::SoundManagerListener>();
    }
    if (engine::Transform* existing = manager->GetTransform().Find(kClickObjectName))
        if (auto* controller = existing->GetObject().GetComponent<game::SoundController>()) return controller;
    engine::SceneObject* o = manager->GetScene().CreateObject(kClickObjectName, &manager->GetTransform());
    auto* controller = o->AddComponent<game::SoundController>();
    controller->ButtonAudioClip = game::KIROUtility::GetButtonClickDefaultAudioClip(runtime);
    controller->ButtonAudioMixerGroup = game::KIROUtility::GetDefaultAudioMixerGroupEffects(runtime);
    return controller;
}

void MenuAudio(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    engine::SceneObject* audio = scene.CreateObject("MenuAudio");
    std::shared_ptr<engine::AudioMixer> mixer = game::KIROUtility::GetDefaultAudioMixer(runtime);
    audio->AddComponent<game::EffectsVolume>()->Mixer = mixer;
    audio->AddComponent<game::BackgroundMusicVolume>()->Mixer = mixer;

    // Set up while inactive, so the source starts playing as it is first enabled.
    engine::SceneObject* musicObject = scene.CreateObject("BackgroundMusic", &audio->GetTransform());
    musicObject->SetActive(false);
    auto* music = musicObject->AddComponent<engine::AudioSource>();
    music->SetOutputAudioMixerGroup(game::KIROUtility::GetDefaultAudioMixerGroupMusic(runtime));
    music->SetLoop(true);
    music->SetSpatialBlend(0.0f);
    // A missing clip leaves the screen quiet; the resources have said so already.
    music->SetClip(game::KIROUtility::GetBackgroundMusicDefaultAudioClip(runtime));
    music->SetPlayOnAwake(music->Clip() != nullptr);
    musicObject->SetActive(true);
}

void ClickOnEveryButton(engine::SceneObject& ui, engine::Ref<game::SoundController> click) {
    for (engine::Button* button : ui.GetComponentsInChildren<engine::Button>(true))
        button->OnClick().AddListener([click] {
            if (click) click->ButtonClick();
        });
}

}  // namespace content::parts
