#pragma once

#include <functional>
#include <memory>
#include <string>

#include "packages/sdk/unityads/IUnityAdsInitializationListener.h"
#include "packages/sdk/unityads/IUnityAdsLoadListener.h"
#include "packages/sdk/unityads/IUnityAdsShowListener.h"
#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace game {

// The Unity Ads adapter and the SDK's listener for initialisation, loading and showing. Keeps the
// loaded flags from the SDK's reports; a failed load is not retried here: the next show attempt
// loads. One per process, so the SDK may keep pointers to it.
class UnityAdsHandler : public sdk::unityads::IUnityAdsInitializationListener,
                        public sdk::unityads::IUnityAdsLoadListener,
                        public sdk::unityads::IUnityAdsShowListener {
  public:
    using OnSuccessfullRewardedAd = std::function<void()>;

    // Kept in runtime.Process<State>(): the single adapter of the process, empty until first use.
    struct State {
        std::unique_ptr<UnityAdsHandler> instance;
    };

    sdk::unityads::BannerPosition _bannerPosition = sdk::unityads::BannerPosition::TOP_CENTER;
    std::string _androidAdUnitIdBanner = "Banner_Android";
    std::string _iOSAdUnitIdBanner = "Banner_iOS";
    std::string _adUnitIdBanner;
    bool isBannerAdLoaded = false;
    bool _testMode = false;
    std::string _gameId;
    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";
    std::string _adUnitId;
    bool isAdLoaded = false;
    bool isRewardedAdLoaded = false;
    std::string _androidAdUnitIdRewarded = "Rewarded_Android";
    std::string _iOSAdUnitIdRewarded = "Rewarded_iOS";
    std::string _adUnitIdRewarded;
    // Paid at most once, then forgotten; replaced by the next rewarded show.
    OnSuccessfullRewardedAd rewardAdCallBack;

    explicit UnityAdsHandler(engine::Runtime& runtime) : runtime_(runtime) {}

    // The current runtime's adapter, made on first use. Needs a current runtime.
    static UnityAdsHandler& Instance();
    static UnityAdsHandler& Instance(engine::Runtime& runtime);

    void Initialize(const std::string& gameId);
    void LoadAd();
    void ShowAd();
    void LoadRewardedAd();
    void ShowRewardedAd(OnSuccessfullRewardedAd callback);
    void LoadBanner();
    void ShowBannerAd();
    // Hides without destroying, so the loaded banner can show again.
    void HideBannerAd();
    bool IsAdLoaded() const { return isAdLoaded; }
    bool IsRewardedAdLoaded() const { return isRewardedAdLoaded; }
    bool IsBannerAdLoaded() const { return isBannerAdLoaded; }

    void OnInitializationComplete() override;
    void OnInitializationFailed(sdk::unityads::UnityAdsInitializationError error, std::string message) override;
    void OnUnityAdsAdLoaded(std::string placementId) override;
    void OnUnityAdsFailedToLoad(std::string placementId, sdk::unityads::UnityAdsLoadError error,
                                std::string message) override;
    // The ad cannot be shown any more: its flag is cleared so the next attempt loads again.
    void OnUnityAdsShowFailure(std::string placementId, sdk::unityads::UnityAdsShowError error,
                               std::string message) override;
    void OnUnityAdsShowStart(std::string placementId) override;
    void OnUnityAdsShowClick(std::string placementId) override;
    void OnUnityAdsShowComplete(std::string placementId,
                                sdk::unityads::UnityAdsShowCompletionState state) override;

  private:
    engine::Log& GetLog() const;

    engine::Runtime& runtime_;
};

}  // namespace game
