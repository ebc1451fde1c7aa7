#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A warning zone: `WarningText` shows while the level vehicle ("Player") is inside.
class Warning : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    engine::Ref<engine::SceneObject> WarningText;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
