/*
 * Polls the networks in every late update to show or hide the offer, and asks them again on a tap,
 * since readiness may have changed in between.
 */
#include "game/menus/WatchVideoGetCoins.h"

#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/networks/VungleAdHandler.h"

namespace game {

bool WatchVideoGetCoins::AnyReady() {
    // The || stops at the first ready network, so the later ones are not asked.
    CanShow = AdInitializer::CanShowUnityAdIncentivized() || AdInitializer::CanShowAppLovinAdIncentivized() ||
              AdInitializer::CanShowVungleAdIncentivized();
    return CanShow;
}

void WatchVideoGetCoins::WatchVideoAndGetCoins() {
    if ((CanShow = AdInitializer::CanShowUnityAdIncentivized())) {
        AdInitializer::ShowUnityAdIncentivizedGetCoins();
    } else if ((CanShow = AdInitializer::CanShowAppLovinAdIncentivized())) {
        AdInitializer::ShowAppLovinAdIncentivizedGetCoins();
    } else if ((CanShow = AdInitializer::CanShowVungleAdIncentivized())) {
        // Through the facade's reward, or the watched video would pay nothing.
        VungleAdHandler::ShowVideoAdIncentivized(&AdInitializer::AdRewardGetCoins);
    }
}

void WatchVideoGetCoins::LateUpdate() {
    if (!UI) return;
    const bool ready = AnyReady();
    // Compared with the current state first, so SetActive is called only on a change.
    if (UI->ActiveSelf() != ready) UI->SetActive(ready);
    if (NoVideo && NoVideo->ActiveSelf() == ready) NoVideo->SetActive(!ready);
}

}  // namespace game
