#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixerGroup;
class ParticleSystem;
}

namespace vehicle {
class CarController;
}

namespace game {

class BusSoundController;
class VehicleEffect;

// Makes a vehicle's looping engine sound (the BusSoundController on the same object) follow the engine:
// each frame the pitch goes from idlePitch at idleRpm to maxPitch at maxRpm (clamped), and the volume
// from idleVolume to 1, after the physics package's CarController on this object or a parent; with the
// engine off it is silent, the `exhaust` smoke stops and `waiting` blinks (the vehicle waits for its
// driver to start it). Without the controller or the sound it does
// nothing (logged once).
class EngineSound : public engine::Behaviour {
  public:
    float idleRpm = 800.0f;
    float maxRpm = 6000.0f;
    float idlePitch = 0.6f;
    float maxPitch = 1.8f;
    float idleVolume = 0.35f;
    // Where the engine sound is mixed; null leaves the source's own routing.
    std::shared_ptr<engine::AudioMixerGroup> group;
    // Smokes while the engine runs; may be empty.
    engine::Ref<engine::ParticleSystem> exhaust;
    // Blinks while the engine is off; may be empty.
    engine::Ref<VehicleEffect> waiting;

    void Update() override;

  private:
    engine::Ref<vehicle::CarController> car_;
    engine::Ref<BusSoundController> sound_;
    bool looked_ = false;
    // The engine state last seen, 0 off, 1 running, -1 before the first frame.
    int running_ = -1;
};

}  // namespace game
