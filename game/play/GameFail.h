#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A stunt course's fail zone for the vehicle ("PlayerCar"): the level fails kDelay seconds after
// the vehicle hits it, except in free mode. Without a GameController in the scene it logs and skips.
class GameFail : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr float kDelay = 3.0f;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
