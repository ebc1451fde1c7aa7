/*
 * Pays a fixed sum into the stored balance on contact and shows the new total.
 */
#include "game/play/CoinsCollect.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/play/PlayerTag.h"
#include "game/shell/CoinBalance.h"

namespace game {

void CoinsCollect::OnTriggerEnter(engine::Collider& other) {
    if (!GetObject().ActiveSelf() || !ColliderTagged(other, kPlayerCarTag)) return;
    // Deactivated before paying, so a second vehicle collider entering afterwards fails the
    // ActiveSelf test and pays nothing.
    GetObject().SetActive(false);
    totalCoins = AddToStoredBalance(Store(), "TotalCoins", kCoinValue);
    if (coinsText) coinsText->SetText(std::to_string(totalCoins));
    GetLog().Info("now coins are " + std::to_string(totalCoins));
}

}  // namespace game
