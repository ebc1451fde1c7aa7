#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace game {

// The AppLovin MAX adapter: owns the banner, interstitial and rewarded units, starts the SDK,
// keeps the banner flag from the SDK's reports and loads again after every load failure, display
// failure and dismissal (at once and without limit, as the network expects). One per process.
class AppLovinAdHander {
  public:
    using OnSuccessfullRewardedAd = std::function<void()>;

    // Kept in runtime.Process<State>(): the single adapter of the process, empty until first use.
    struct State {
        std::unique_ptr<AppLovinAdHander> instance;
    };

    // The rewarded interstitial unit set up alongside the others; nothing in the game shows it.
    static constexpr const char* kRewardedInterstitialUnit = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";

    // The banner has been loaded and not failed since.
    bool isBannerAdLoaded = false;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string RewardedInterstitialAdUnitId;
    // Paid at most once, then forgotten; replaced by the next rewarded show.
    OnSuccessfullRewardedAd rewardAdCallBack;

    explicit AppLovinAdHander(engine::Runtime& runtime) : runtime_(runtime) {}

    // The current runtime's adapter, made on first use. Needs a current runtime.
    static AppLovinAdHander& Instance();
    static AppLovinAdHander& Instance(engine::Runtime& runtime);

    // Starts the SDK with `sdkKey` (a secret: never logged). Call once; a second call only
    // replaces the units.
    void Initialize(const std::string& sdkKey, const std::string& bannerAdUnitId,
                    const std::string& interstitialAdUnitId, const std::string& rewardedAdUnitId);

    bool IsInterstitialReady() const;
    void ShowInterstitial();
    void LoadInterstitial();
    bool IsRewardedAdReady() const;
    // Keeps `callback` only when an ad is ready to show.
    void ShowRewardedAd(OnSuccessfullRewardedAd callback);
    void ShowBanner();
    void HideBanner();
    void ShowApplovinDubuger();

  private:
    void OnSdkInitialized(bool success);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeRewardedInterstitialAds();
    void InitializeBannerAds();
    void PayReward();
    engine::Log& GetLog() const;

    engine::Runtime& runtime_;
    bool sdkListening_ = false;
    bool adsSetUp_ = false;
};

}  // namespace game
