#pragma once

#include <string>

#include "packages/sdk/core/CallbackList.h"
#include "packages/sdk/vungle/VungleTypes.h"

namespace sdk::vungle {

// The Vungle SDK's calls, on the current runtime (engine::Runtime::Current()); each throws
// std::logic_error when no runtime is alive. Reports come through the event lists
// (`Vungle::onAdEndEvent() += ...`) in a later frame, never inside the call; failures come
// through onErrorEvent.
class Vungle {
public:
    static void init(const std::string& appId);
    static bool isInitialized();

    static void loadAd(const std::string& placementId);
    static bool isAdvertAvailable(const std::string& placementId);
    static bool isAdvertAvailable(const std::string& placementId, VungleBannerSize size);
    static void playAd(const std::string& placementId);

    static void loadBanner(const std::string& placementId, VungleBannerSize size,
                           VungleBannerPosition position);
    static void showBanner(const std::string& placementId);
    static void closeBanner(const std::string& placementId);

    static CallbackList<std::string>& onAdStartedEvent();
    // (placement, playable): true when a load arrives, false when the ad is played.
    static CallbackList<std::string, bool>& adPlayableEvent();
    static CallbackList<>& onInitializeEvent();
    static CallbackList<std::string>& onAdClickEvent();
    // Before onAdEndEvent, only for a rewarded placement watched to the end.
    static CallbackList<std::string>& onAdRewardedEvent();
    static CallbackList<std::string>& onAdEndEvent();
    static CallbackList<std::string>& onErrorEvent();
};

}  // namespace sdk::vungle
