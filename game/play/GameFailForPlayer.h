#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A stunt course's fail trigger: a collider tagged "Player" entering it fails the level kDelay
// seconds later, in free mode too. Without a GameController in the scene it logs and skips.
class GameFailForPlayer : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr float kDelay = 1.0f;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
