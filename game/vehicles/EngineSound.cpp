/*
 * Reads the engine state from the CarController each frame and drives the waiting blinker, the
 * exhaust smoke and the sound source from it. The blinker is told only about changes, the smoke is
 * compared with its own playing state, and pitch and volume are set anew each frame.
 */
#include "game/vehicles/EngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "game/vehicles/BusSoundController.h"
#include "game/vehicles/VehicleEffect.h"
#include "packages/vehicle/CarController.h"

namespace game {

void EngineSound::Update() {
    if (!looked_) {
        // Set before the lookup, so a failed search is neither repeated nor logged again; a
        // component added later is not picked up.
        looked_ = true;
        car_ = GetObject().GetComponentInParent<vehicle::CarController>();
        sound_ = GetComponent<BusSoundController>();
        if (!car_ || !sound_)
            GetLog().Warning("EngineSound on '" + GetObject().Name() +
                             "' needs a CarController and a BusSoundController; the engine sound keeps its pitch");
    }
    // -1 stands for no car and never reaches the blinker. As running_ also starts at -1, the first
    // frame with a car counts as a change and sets the blinker either way.
    const int running = car_ ? (car_->EngineRunning() ? 1 : 0) : -1;
    if (running != running_ && running >= 0 && waiting) {
        if (running)
            waiting->StopBlinking();
        else
            waiting->StartBlinking();
    }
    running_ = running;
    if (car_ && exhaust && exhaust->IsPlaying() != car_->EngineRunning()) {
        if (car_->EngineRunning())
            exhaust->Play();
        else
            exhaust->Stop();
    }
    if (!car_ || !sound_ || !sound_->BgSource) return;
    engine::AudioSource& source = *sound_->BgSource;
    if (group && source.OutputAudioMixerGroup() != group) source.SetOutputAudioMixerGroup(group);
    // With the default limits, 3400 rpm gives t = 2600 / 5200 = 0.5, hence pitch 1.2 and volume
    // 0.675.
    const float t = car_->EngineRunning() ? engine::Mathf::InverseLerp(idleRpm, maxRpm, car_->EngineRpm()) : 0.0f;
    source.SetPitch(engine::Mathf::Lerp(idlePitch, maxPitch, t));
    source.SetVolume(car_->EngineRunning() ? engine::Mathf::Lerp(idleVolume, 1.0f, t) : 0.0f);
}

}  // namespace game
