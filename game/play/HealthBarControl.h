#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class GameController;

// The stunt HUD's health bar, and the coin pickups' bonus operations.
class HealthBarControl : public engine::Behaviour {
  public:
    static constexpr int kCoinBonus = 50;
    static constexpr int kCoinPenalty = 20;

    engine::Ref<engine::Image> EmptyHealthBar_Image;
    engine::Ref<engine::Image> FullHealthBar_Image;
    float playerHealth = 0.0f;
    float currPlayerHealth = 0.0f;
    engine::Ref<GameController> gpController;

    void Start() override;
    // Fills the bar to currPlayerHealth / playerHealth; `health` is not read.
    void UpdateHealthBar(float health);

    // "TotalCoins" of the current runtime grows by kCoinBonus (saturating).
    static void ScoreCoinIncrement();
    // "TotalCoins" shrinks by kCoinPenalty, never below 0.
    static void ScoreCoinDecrement();
};

}  // namespace game
