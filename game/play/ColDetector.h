#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

class GameplayController;

// On an obstacle: the level vehicle running into it costs one chance. One continuous contact costs
// one chance; bouncing off and hitting it again costs another. A van pressed against a wall makes
// and breaks contact every few steps as the solver pushes it back, so a contact only counts as new
// once the vehicle has been clear of the obstacle for kReArmSeconds of game time.
class ColDetector : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr float kReArmSeconds = 0.5f;

    engine::Ref<GameplayController> gpController;
    // 1 while a counted contact lasts.
    int counter = 0;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

  private:
    // Game time of the last contact's end; below 0 while none has ended.
    double clearSince_ = -1.0;
};

}  // namespace game
