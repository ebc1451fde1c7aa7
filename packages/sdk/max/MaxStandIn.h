#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "packages/sdk/core/AdDisplay.h"
#include "packages/sdk/max/MaxSdkCallbacks.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace sdk {
class SdkHost;
}

namespace sdk::max {

// The MAX SDK's process state and behaviour in one runtime (runtime.Process<MaxStandIn>()); MaxSdk
// and MaxSdkCallbacks forward to the current runtime's one.
class MaxStandIn {
public:
    static constexpr const char* kNetwork = "max";
    static constexpr const char* kDisplayName = "AppLovin MAX";

    explicit MaxStandIn(engine::Runtime& runtime);
    static MaxStandIn& Current(std::string_view call);

    void SetSdkKey(std::string key);
    // Reports OnSdkInitializedEvent after the profile's init latency. A second call while starting
    // or started is ignored; a call after a failed start tries again.
    void InitializeSdk();
    bool IsInitialized() const { return initState_ == InitState::Done && initSucceeded_; }

    // Full-screen kinds only (Interstitial, Rewarded, RewardedInterstitial).
    void Load(AdKind kind, const std::string& unit);
    bool IsReady(AdKind kind, const std::string& unit) const;
    void Show(AdKind kind, const std::string& unit, const std::string& placement);

    // Loads at once when the SDK is up, else when it comes up; a banner whose load failed tries
    // again after the profile's banner retry time.
    void CreateBanner(const std::string& unit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);

    // Logs the SDK state and every unit's; the real one opens a panel.
    void ShowMediationDebugger();

    CallbackList<SdkConfiguration>& OnSdkInitialized() { return onSdkInitialized_; }
    FullScreenAdCallbacks& InterstitialCallbacks() { return interstitial_; }
    RewardedAdCallbacks& RewardedCallbacks() { return rewarded_; }
    RewardedAdCallbacks& RewardedInterstitialCallbacks() { return rewardedInterstitial_; }
    BannerAdCallbacks& BannerCallbacks() { return banner_; }

private:
    enum class InitState { NotStarted, Initializing, Done };
    enum class Phase { Idle, Loading, Ready };
    struct Unit {
        Phase phase = Phase::Idle;
        AdInfo info;
    };
    struct Banner {
        BannerPosition position = BannerPosition::TopCenter;
        engine::Color background = engine::Color::Clear();
        bool showRequested = false;
        Phase phase = Phase::Idle;
        // Changes when the banner is destroyed, so reports of the old one are dropped.
        uint64_t generation = 0;
        AdInfo info;
    };

    std::map<std::string, Unit>& UnitsOf(AdKind kind);
    const std::map<std::string, Unit>& UnitsOf(AdKind kind) const;
    FullScreenAdCallbacks& CallbacksOf(AdKind kind);
    RewardedAdCallbacks* RewardedCallbacksOf(AdKind kind);
    void PostLoadFailed(AdKind kind, const std::string& unit, ErrorInfo error);
    void PostDisplayFailed(AdKind kind, const std::string& unit, ErrorInfo error, AdInfo info);
    void LoadBanner(const std::string& unit);
    void RefreshBannerView(const std::string& unit);
    AdInfo MakeInfo(AdKind kind, const std::string& unit, const std::string& placement);
    void Info(const std::string& message) const;
    void Warn(const std::string& message) const;

    SdkHost& host_;
    engine::Log& log_;
    std::string sdkKey_;
    InitState initState_ = InitState::NotStarted;
    bool initSucceeded_ = false;
    std::map<std::string, Unit> interstitials_;
    std::map<std::string, Unit> rewardeds_;
    std::map<std::string, Unit> rewardedInterstitials_;
    std::map<std::string, Banner> banners_;
    uint64_t creatives_ = 0;
    uint64_t bannerGenerations_ = 0;

    CallbackList<SdkConfiguration> onSdkInitialized_;
    FullScreenAdCallbacks interstitial_;
    RewardedAdCallbacks rewarded_;
    RewardedAdCallbacks rewardedInterstitial_;
    BannerAdCallbacks banner_;
};

}  // namespace sdk::max
