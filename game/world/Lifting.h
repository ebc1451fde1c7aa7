#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A lift that runs while the player stands in its trigger: Lifter's animator is off from the first
// frame and switched on while an object tagged "Player" stays inside.
class Lifting : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    engine::Ref<engine::SceneObject> Lifter;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    // Animation events of the lift's clip; nothing to do.
    void animation_start() {}
    void animation_end() {}
};

}  // namespace game
