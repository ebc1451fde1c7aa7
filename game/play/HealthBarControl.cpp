/*
 * Fills the health bar from current over full health, and changes the stored coin balance for
 * pickups.
 */
#include "game/play/HealthBarControl.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/shell/CoinBalance.h"

namespace game {

namespace {
void AddCoins(int amount) {
    // Does nothing when no runtime is current.
    if (engine::Runtime* rt = engine::Runtime::Current()) AddToStoredBalance(rt->Store(), "TotalCoins", amount);
}
}  // namespace

void HealthBarControl::Start() {
    playerHealth = 10.0f;
    currPlayerHealth = 10.0f;
}

void HealthBarControl::UpdateHealthBar(float /*health*/) {
    // The check prevents a division by zero before Start sets the health; 4 of 10 fills 0.4.
    if (FullHealthBar_Image && playerHealth > 0.0f) FullHealthBar_Image->SetFillAmount(currPlayerHealth / playerHealth);
}

void HealthBarControl::ScoreCoinIncrement() {
    AddCoins(kCoinBonus);
}

void HealthBarControl::ScoreCoinDecrement() {
    AddCoins(-kCoinPenalty);
}

}  // namespace game
