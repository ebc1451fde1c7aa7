/*
 * Creates the audio source at start and publishes it in BgSource before checking the clip, so code
 * reading BgSource finds a source even when there is nothing to play.
 */
#include "game/vehicles/BusSoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace game {

void BusSoundController::Start() {
    auto* source = GetObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    BgSource = source;
    if (!BgSourceClip) {
        GetLog().Warning("BusSoundController on '" + GetObject().Name() + "' has no BgSourceClip; no sound");
        return;
    }
    source->SetClip(BgSourceClip);
    source->SetLoop(true);
    // BgSource is tested again inside the callback because it may have been cleared during the
    // delay.
    Invoke("Play", [this] {
        if (BgSource) BgSource->Play();
    }, 0.1f);
}

}  // namespace game
