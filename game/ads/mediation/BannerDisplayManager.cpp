/*
 * Starts a repeating timer that reapplies the Display setting through the facade's static banner
 * calls.
 */
#include "game/ads/mediation/BannerDisplayManager.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "game/ads/mediation/AdInitializer.h"

namespace game {

void BannerDisplayManager::Start() {
    // The negated test also catches NaN, which compares false with everything; isfinite catches
    // infinity.
    if (!(RefreshRate > 0.0f) || !std::isfinite(RefreshRate)) {
        GetLog().Warning("BannerDisplayManager on '" + Name() + "': RefreshRate " + std::to_string(RefreshRate) +
                         " is not a positive number of seconds; using " + std::to_string(kDefaultRefreshRate));
        RefreshRate = kDefaultRefreshRate;
    }
    InvokeRepeating("RefreshBannerDisplay", [this] { RefreshBannerDisplay(); }, RefreshRate, RefreshRate);
}

// Display is read on each tick, so a change takes effect at the next one.
void BannerDisplayManager::RefreshBannerDisplay() {
    if (Display == BannerDisplay::Show)
        AdInitializer::ShowBannerView();
    else
        AdInitializer::HideBannerView();
}

}  // namespace game
