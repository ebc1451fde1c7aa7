/*
 * Polls both balances from the store every frame and rewrites a label only when its number differs
 * from the one last shown.
 */
#include "game/menus/CoinsDiamondsDisplayCount.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace game {

// Forced, since the remembered counts begin at 0 and a balance of 0 would otherwise leave the
// scene's text.
void CoinsDiamondsDisplayCount::Start() { Refresh(true); }

void CoinsDiamondsDisplayCount::LateUpdate() { Refresh(false); }

void CoinsDiamondsDisplayCount::Refresh(bool force) {
    const engine::KeyValueStore& store = GetRuntime().Store();
    const int coins = store.GetInt(kCoinsKey, 0);
    const int diamonds = store.GetInt(kDiamondsKey, 0);
    if (CoinsCountDisplay && (force || coins != shownCoins_)) CoinsCountDisplay->SetText(std::to_string(coins));
    if (DiamondsCountDisplay && (force || diamonds != shownDiamonds_))
        DiamondsCountDisplay->SetText(std::to_string(diamonds));
    shownCoins_ = coins;
    shownDiamonds_ = diamonds;
}

}  // namespace game
