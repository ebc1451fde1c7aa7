/*
 * Forwards the static banner calls to the UnityAdsStandIn of the runtime that is current at that
 * moment, so nothing is stored here. Options are taken by value and moved on, and each call passes
 * its own name to the lookup.
 */
#include "packages/sdk/unityads/Banner.h"

#include "packages/sdk/unityads/UnityAdsStandIn.h"

namespace sdk::unityads {

void Banner::SetPosition(BannerPosition position) {
    UnityAdsStandIn::Current("Advertisement::Banner::SetPosition").SetBannerPosition(position);
}

void Banner::Load(const std::string& placementId, BannerLoadOptions options) {
    UnityAdsStandIn::Current("Advertisement::Banner::Load").LoadBanner(placementId, std::move(options));
}

void Banner::Show(const std::string& placementId, BannerOptions options) {
    UnityAdsStandIn::Current("Advertisement::Banner::Show").ShowBanner(placementId, std::move(options));
}

void Banner::Hide(bool destroy) {
    UnityAdsStandIn::Current("Advertisement::Banner::Hide").HideBanner(destroy);
}

// Tells whether the one banner slot is Ready, whichever placement fills it.
bool Banner::isLoaded() {
    return UnityAdsStandIn::Current("Advertisement::Banner::isLoaded").BannerLoaded();
}

}  // namespace sdk::unityads
