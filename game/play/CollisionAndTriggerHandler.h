#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A relay a level designer hangs scene events on: a trigger entry or a collision by an object
// tagged `comparingTag` raises the matching event, then that side stays quiet for kReArmSeconds of
// game time. With the destroy flag set, the relay removes itself after firing and never re-arms.
class CollisionAndTriggerHandler : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr float kReArmSeconds = 3.0f;

    std::string comparingTag = "Player";
    bool isCollisionToBeCalled = false;
    bool isDestroyAfterCollision = false;
    engine::Event<> collisionCallBack;
    bool isTriggerToBeCalled = false;
    bool isDestroyAfterTrigger = false;
    engine::Event<> triggerCallBack;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
