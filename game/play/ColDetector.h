#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

class GameplayController;

// On an obstacle: the level vehicle running into it costs one chance. One continuous contact costs
// one chance; bouncing off and hitting it again costs another.
class ColDetector : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    engine::Ref<GameplayController> gpController;
    // 1 while a counted contact lasts.
    int counter = 0;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace game
