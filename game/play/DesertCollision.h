#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// The desert arena's ground outside the course: the vehicle ("PlayerCar") touching it fails the
// level at once, through the GameController on the object tagged "GameController". It fires once:
// `flag` clears on the first hit, so a vehicle rolling on the sand does not fail the level again.
class DesertCollision : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    bool flag = true;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
