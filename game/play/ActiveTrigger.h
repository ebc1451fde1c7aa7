#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A trigger that shows (`state` true) or hides `Object` when a vehicle or the on-foot player enters.
class ActiveTrigger : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    engine::Ref<engine::SceneObject> Object;
    bool state = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
