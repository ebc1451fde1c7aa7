#pragma once

#include <string>

#include "engine/math/Color.h"
#include "packages/sdk/max/MaxSdkCallbacks.h"
#include "packages/sdk/max/MaxSdkTypes.h"

namespace sdk::max {

// The AppLovin MAX SDK's calls, on the current runtime (engine::Runtime::Current()); each throws
// std::logic_error when no runtime is alive. Results come back through MaxSdkCallbacks in a later
// frame, never inside the call.
class MaxSdk {
public:
    static void SetSdkKey(const std::string& sdkKey);
    static void InitializeSdk();
    static bool IsInitialized();

    static void LoadInterstitial(const std::string& adUnitIdentifier);
    static bool IsInterstitialReady(const std::string& adUnitIdentifier);
    // Not ready, or another full-screen ad showing: OnAdDisplayFailedEvent.
    static void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement = "");

    static void LoadRewardedAd(const std::string& adUnitIdentifier);
    static bool IsRewardedAdReady(const std::string& adUnitIdentifier);
    static void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement = "");

    static void LoadRewardedInterstitialAd(const std::string& adUnitIdentifier);
    static bool IsRewardedInterstitialAdReady(const std::string& adUnitIdentifier);
    static void ShowRewardedInterstitialAd(const std::string& adUnitIdentifier,
                                           const std::string& placement = "");

    // Creating a banner loads it; it shows only after ShowBanner.
    static void CreateBanner(const std::string& adUnitIdentifier, BannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitIdentifier, engine::Color color);
    static void ShowBanner(const std::string& adUnitIdentifier);
    static void HideBanner(const std::string& adUnitIdentifier);
    static void DestroyBanner(const std::string& adUnitIdentifier);

    static void ShowMediationDebugger();
};

}  // namespace sdk::max
