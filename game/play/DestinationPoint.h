#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// The stunt levels' finish: the vehicle reaching it completes the level, once.
class DestinationPoint : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    // Set until the destination is reached.
    bool flag = true;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
