#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A water edge: `WaterSplash` (hidden at first) shows once the level vehicle ("Player") enters.
class SplashOn : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    engine::Ref<engine::SceneObject> WaterSplash;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
