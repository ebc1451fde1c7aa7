#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixerGroup;
}

namespace vehicle {
class CarController;
}

namespace game {

class BusSoundController;

// Makes a vehicle's looping engine sound (the BusSoundController on the same object) follow the engine:
// each frame the pitch goes from idlePitch at idleRpm to maxPitch at maxRpm (clamped), and the volume
// from idleVolume to 1, after the physics package's CarController on this object or a parent. Without
// either it does nothing (logged once).
class EngineSound : public engine::Behaviour {
  public:
    float idleRpm = 800.0f;
    float maxRpm = 6000.0f;
    float idlePitch = 0.6f;
    float maxPitch = 1.8f;
    float idleVolume = 0.35f;
    // Where the engine sound is mixed; null leaves the source's own routing.
    std::shared_ptr<engine::AudioMixerGroup> group;

    void Update() override;

  private:
    engine::Ref<vehicle::CarController> car_;
    engine::Ref<BusSoundController> sound_;
    bool looked_ = false;
};

}  // namespace game
