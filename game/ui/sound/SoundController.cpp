/*
 * Builds a click source once at start, if there is a clip, and replays it on each ButtonClick.
 */
#include "game/ui/sound/SoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace game {

void SoundController::Start() {
    // Leaving before a source is made keeps ButtonAudioSource as it was; if that is empty,
    // ButtonClick takes its warning path.
    if (!ButtonAudioClip) return;
    auto* source = GetObject().AddComponent<engine::AudioSource>();
    source->SetClip(ButtonAudioClip);
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    // Flat, so distance roll-off never changes a UI click.
    source->SetSpatialBlend(0.0f);
    source->SetOutputAudioMixerGroup(ButtonAudioMixerGroup);
    source->Stop();
    ButtonAudioSource = source;
}

void SoundController::ButtonClick() {
    if (ButtonAudioSource) {
        ButtonAudioSource->Play();
        return;
    }
    // The flag belongs to the instance, so each controller warns at most once, however often its
    // buttons are pressed.
    if (!warnedSilent_) {
        warnedSilent_ = true;
        GetLog().Warning("SoundController on \"" + GetObject().Name() +
                         "\" has no click clip; clicks are silent");
    }
}

}  // namespace game
