#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

class GameplayController;

// A water zone: `UnderWaterImage` (the screen's underwater tint) shows while the level vehicle
// ("Player") stays inside, and goes when it leaves.
class UnderwaterCol : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    engine::Ref<GameplayController> gpController;
    engine::Ref<engine::SceneObject> UnderWaterImage;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
