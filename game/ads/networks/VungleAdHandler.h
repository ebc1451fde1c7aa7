#pragma once

#include <functional>

namespace engine {
class Runtime;
}

namespace game {

// The Vungle adapter: static operations on the current runtime. Placements are read from the
// publisher settings asset at every call. Ads are loaded again only when the facade finds nothing
// cached; nothing is loaded after an ad ends.
class VungleAdHandler {
  public:
    using OnSuccessfullRewardedAd = std::function<void()>;

    // The static side, kept in runtime.Process<State>().
    struct State {
        // Paid at most once, then forgotten; replaced by the next rewarded show.
        OnSuccessfullRewardedAd rewardAdCallBack;
        bool listening = false;
    };

    // Starts the SDK and loads the interstitial, banner and rewarded placements. The reports are
    // registered once per process however often this is called.
    static void Initialize();
    static bool HasCachedVideoAd();
    static void LoadVideoAd();
    static void ShowVideoAd();
    static bool HasCachedVideoAdIncentivized();
    static void LoadVideoAdIncentivized();
    static void ShowVideoAdIncentivized(OnSuccessfullRewardedAd callback);
    static bool HasCachedBannerAd();
    static void LoadBannerAd();
    static void ShowBannerAd();
    static void HideBannerAd();

  private:
    static engine::Runtime& CurrentRuntime();
    static void LogCachedTest(const char* androidPlacement, const char* iosPlacement);
};

}  // namespace game
