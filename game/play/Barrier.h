#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A trigger round an animated barrier: the barrier's animator runs only while the level vehicle
// ("Player") is inside, so it stands still until the vehicle comes near.
class Barrier : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    // Carries the animator.
    engine::Ref<engine::SceneObject> Barriers;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Animation events of the barrier's clip; nothing to do.
    void animation_start() {}
    void animation_end() {}

  private:
    void Animate(bool on);
};

}  // namespace game
