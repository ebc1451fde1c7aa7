#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

namespace engine {
class Text;
}

namespace game {

// A coin pickup worth 10: gone once the vehicle drives through it.
class CoinsCollect : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr int kCoinValue = 10;

    int totalCoins = 0;
    engine::Ref<engine::Text> coinsText;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
