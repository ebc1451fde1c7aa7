/*
 * Polls the coin and diamond balances in the store every frame and rewrites a label only when its
 * number has changed.
 */
#include "game/menus/BalanceDisplay.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace game {

// Forced, because a balance equal to the initial shown value would otherwise not reach its label.
void BalanceDisplay::Start() { Refresh(true); }

void BalanceDisplay::Update() { Refresh(false); }

void BalanceDisplay::Refresh(bool force) {
    const engine::KeyValueStore& store = GetRuntime().Store();
    const int coins = store.GetInt(kCoinsKey, 0);
    const int diamonds = store.GetInt(kDiamondsKey, 0);
    if (Coins && (force || coins != shownCoins_)) Coins->SetText(std::to_string(coins));
    if (Diamonds && (force || diamonds != shownDiamonds_)) Diamonds->SetText(std::to_string(diamonds));
    shownCoins_ = coins;
    shownDiamonds_ = diamonds;
}

}  // namespace game
