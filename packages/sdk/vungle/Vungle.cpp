#include "packages/sdk/vungle/Vungle.h"

#include "packages/sdk/vungle/VungleStandIn.h"

namespace sdk::vungle {

void Vungle::init(const std::string& appId) {
    VungleStandIn::Current("Vungle::init").Init(appId);
}

bool Vungle::isInitialized() {
    return VungleStandIn::Current("Vungle::isInitialized").IsInitialized();
}

void Vungle::loadAd(const std::string& placementId) {
    VungleStandIn::Current("Vungle::loadAd").LoadAd(placementId);
}

// Answers for full-screen ads only; a loaded banner of the same placement does not count.
bool Vungle::isAdvertAvailable(const std::string& placementId) {
    return VungleStandIn::Current("Vungle::isAdvertAvailable").IsAdvertAvailable(placementId);
}

// Answers for banners only, and the size must equal the one the banner was loaded with.
bool Vungle::isAdvertAvailable(const std::string& placementId, VungleBannerSize size) {
    return VungleStandIn::Current("Vungle::isAdvertAvailable").IsBannerAvailable(placementId, size);
}

void Vungle::playAd(const std::string& placementId) {
    VungleStandIn::Current("Vungle::playAd").PlayAd(placementId);
}

void Vungle::loadBanner(const std::string& placementId, VungleBannerSize size,
                        VungleBannerPosition position) {
    VungleStandIn::Current("Vungle::loadBanner").LoadBanner(placementId, size, position);
}

void Vungle::showBanner(const std::string& placementId) {
    VungleStandIn::Current("Vungle::showBanner").ShowBanner(placementId);
}

void Vungle::closeBanner(const std::string& placementId) {
    VungleStandIn::Current("Vungle::closeBanner").CloseBanner(placementId);
}

CallbackList<std::string>& Vungle::onAdStartedEvent() {
    return VungleStandIn::Current("Vungle::onAdStartedEvent").onAdStartedEvent;
}

// Full-screen ads and banners both report their loads here, told apart only by the placement id.
CallbackList<std::string, bool>& Vungle::adPlayableEvent() {
    return VungleStandIn::Current("Vungle::adPlayableEvent").adPlayableEvent;
}

CallbackList<>& Vungle::onInitializeEvent() {
    return VungleStandIn::Current("Vungle::onInitializeEvent").onInitializeEvent;
}

CallbackList<std::string>& Vungle::onAdClickEvent() {
    return VungleStandIn::Current("Vungle::onAdClickEvent").onAdClickEvent;
}

CallbackList<std::string>& Vungle::onAdRewardedEvent() {
    return VungleStandIn::Current("Vungle::onAdRewardedEvent").onAdRewardedEvent;
}

CallbackList<std::string>& Vungle::onAdEndEvent() {
    return VungleStandIn::Current("Vungle::onAdEndEvent").onAdEndEvent;
}

// Carries a message only, so a handler that needs the placement has to find it in the text.
CallbackList<std::string>& Vungle::onErrorEvent() {
    return VungleStandIn::Current("Vungle::onErrorEvent").onErrorEvent;
}

}  // namespace sdk::vungle
