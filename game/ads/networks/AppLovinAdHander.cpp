/*
 * Drives AppLovin MAX for one process: it stores the ad unit ids, starts the SDK, and keeps
 * interstitial, rewarded and rewarded interstitial ads loaded. Initialize has to come first,
 * because the show, load and ready calls use the ids it stores. The SDK's success report then
 * registers the handlers for the ad formats and requests the first ads; from there, the SDK's
 * events trigger the reloads. A rewarded video's callback is held from ShowRewardedAd until the
 * reward event pays it through PayReward.
 */
#include "game/ads/networks/AppLovinAdHander.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "packages/sdk/max/MaxSdk.h"
#include "packages/sdk/max/MaxSdkCallbacks.h"

namespace game {

using sdk::max::AdInfo;
using sdk::max::ErrorInfo;
using sdk::max::MaxSdk;
using sdk::max::MaxSdkCallbacks;

// Throws std::logic_error when no game is running; code that already holds a runtime can use the
// other overload.
AppLovinAdHander& AppLovinAdHander::Instance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("AppLovinAdHander::Instance needs a running game");
    return Instance(*runtime);
}

// Created on first use and owned by the runtime's process state, so callers get a reference and
// must not delete it.
AppLovinAdHander& AppLovinAdHander::Instance(engine::Runtime& runtime) {
    State& state = runtime.Process<State>();
    if (!state.instance) state.instance = std::make_unique<AppLovinAdHander>(runtime);
    return *state.instance;
}

engine::Log& AppLovinAdHander::GetLog() const {
    return runtime_.GetLog();
}

// Takes the ids on every call but starts the SDK only on the first. The SDK key is left out of the
// log line.
void AppLovinAdHander::Initialize(const std::string& sdkKey, const std::string& bannerAdUnitId,
                                  const std::string& interstitialAdUnitId,
                                  const std::string& rewardedAdUnitId) {
    BannerAdUnitId = bannerAdUnitId;
    InterstitialAdUnitId = interstitialAdUnitId;
    RewardedAdUnitId = rewardedAdUnitId;
    GetLog().Info("Initializing with MaxSDKKey  BannerAdUnitId " + BannerAdUnitId + " InterstitialAdUnitId " +
                  InterstitialAdUnitId + " RewardedAdUnitId " + RewardedAdUnitId);
    if (sdkListening_) return;
    sdkListening_ = true;
    // Subscribed before InitializeSdk so that the report cannot arrive unheard. The handler
    // captures this, as do the ad handlers below, so the object must outlive the SDK's events.
    MaxSdkCallbacks::OnSdkInitializedEvent() +=
        [this](sdk::max::SdkConfiguration configuration) { OnSdkInitialized(configuration.IsSuccessfullyInitialized); };
    // The key has to be set before the SDK is initialized.
    MaxSdk::SetSdkKey(sdkKey);
    MaxSdk::InitializeSdk();
}

// On failure nothing is registered or loaded, and adsSetUp_ stays false, so a later success report
// could still set up the ads.
void AppLovinAdHander::OnSdkInitialized(bool success) {
    if (!success) {
        GetLog().Warning("MAX SDK failed to initialize; no AppLovin MAX ads in this run");
        return;
    }
    GetLog().Info("MAX SDK Initialized");
    // The SDK reports once, but registering the reports twice would double every reload.
    if (adsSetUp_) return;
    adsSetUp_ = true;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeRewardedInterstitialAds();
    InitializeBannerAds();
}

// Handlers go in before the first load, so its result is seen. A failed load, a failed display and
// a dismissal all lead to a new load, which keeps the next interstitial on its way.
void AppLovinAdHander::InitializeInterstitialAds() {
    auto& callbacks = MaxSdkCallbacks::Interstitial();
    callbacks.OnAdLoadedEvent += [this](std::string, AdInfo) { GetLog().Info("Interstitial loaded"); };
    callbacks.OnAdLoadFailedEvent += [](std::string unit, ErrorInfo) { MaxSdk::LoadInterstitial(unit); };
    callbacks.OnAdDisplayFailedEvent += [this](std::string unit, ErrorInfo error, AdInfo) {
        GetLog().Info(std::string("Interstitial failed to display with error code: ") +
                      sdk::max::ErrorCodeName(error.Code));
        MaxSdk::LoadInterstitial(unit);
    };
    callbacks.OnAdHiddenEvent += [this](std::string unit, AdInfo) {
        GetLog().Info("Interstitial dismissed");
        MaxSdk::LoadInterstitial(unit);
    };
    LoadInterstitial();
}

// Follows the interstitial reload cycle and adds the payout: the reward event, not the display or
// the dismissal, runs the stored callback.
void AppLovinAdHander::InitializeRewardedAds() {
    auto& callbacks = MaxSdkCallbacks::Rewarded();
    callbacks.OnAdLoadedEvent += [this](std::string, AdInfo) { GetLog().Info("Rewarded ad loaded"); };
    callbacks.OnAdLoadFailedEvent += [this](std::string unit, ErrorInfo error) {
        GetLog().Info(std::string("Rewarded ad failed to load with error code: ") +
                      sdk::max::ErrorCodeName(error.Code));
        MaxSdk::LoadRewardedAd(unit);
    };
    callbacks.OnAdDisplayFailedEvent += [this](std::string unit, ErrorInfo error, AdInfo) {
        GetLog().Info(std::string("Rewarded ad failed to display with error code: ") +
                      sdk::max::ErrorCodeName(error.Code));
        MaxSdk::LoadRewardedAd(unit);
    };
    callbacks.OnAdDisplayedEvent += [this](std::string, AdInfo) { GetLog().Info("Rewarded ad displayed"); };
    callbacks.OnAdClickedEvent += [this](std::string, AdInfo) { GetLog().Info("Rewarded ad clicked"); };
    // Dismissal only fetches the next video; rewardAdCallBack is left alone here, so the payout
    // does not depend on whether the reward or the dismissal is reported first.
    callbacks.OnAdHiddenEvent += [this](std::string unit, AdInfo) {
        GetLog().Info("Rewarded ad dismissed");
        MaxSdk::LoadRewardedAd(unit);
    };
    callbacks.OnAdReceivedRewardEvent += [this](std::string, sdk::max::Reward, AdInfo) {
        GetLog().Info("Rewarded ad received reward");
        PayReward();
    };
    MaxSdk::LoadRewardedAd(RewardedAdUnitId);
}

void AppLovinAdHander::InitializeRewardedInterstitialAds() {
    auto& callbacks = MaxSdkCallbacks::RewardedInterstitial();
    callbacks.OnAdLoadedEvent +=
        [this](std::string, AdInfo) { GetLog().Info("Rewarded interstitial ad loaded"); };
    callbacks.OnAdLoadFailedEvent +=
        [](std::string unit, ErrorInfo) { MaxSdk::LoadRewardedInterstitialAd(unit); };
    callbacks.OnAdDisplayFailedEvent += [this](std::string unit, ErrorInfo error, AdInfo) {
        GetLog().Info(std::string("Rewarded interstitial ad failed to display with error code: ") +
                      sdk::max::ErrorCodeName(error.Code));
        MaxSdk::LoadRewardedInterstitialAd(unit);
    };
    callbacks.OnAdHiddenEvent += [this](std::string unit, AdInfo) {
        GetLog().Info("Rewarded interstitial ad dismissed");
        MaxSdk::LoadRewardedInterstitialAd(unit);
    };
    // Only logged: rewardAdCallBack belongs to the rewarded videos, so this format must not call
    // PayReward.
    callbacks.OnAdReceivedRewardEvent += [this](std::string, sdk::max::Reward, AdInfo) {
        GetLog().Info("Rewarded interstitial ad received reward");
    };
    // The unit is a constant of the class, unlike the three ids passed to Initialize.
    MaxSdk::LoadRewardedInterstitialAd(kRewardedInterstitialUnit);
}

// isBannerAdLoaded follows the latest load result: true after a load, false after a failure. The
// handlers request no banner reload themselves.
void AppLovinAdHander::InitializeBannerAds() {
    isBannerAdLoaded = false;
    auto& callbacks = MaxSdkCallbacks::Banner();
    callbacks.OnAdLoadedEvent += [this](std::string, AdInfo) {
        GetLog().Info("Banner ad loaded");
        isBannerAdLoaded = true;
    };
    callbacks.OnAdLoadFailedEvent += [this](std::string, ErrorInfo error) {
        GetLog().Info(std::string("Banner ad failed to load with error code: ") +
                      sdk::max::ErrorCodeName(error.Code));
        isBannerAdLoaded = false;
    };
    callbacks.OnAdClickedEvent += [this](std::string, AdInfo) { GetLog().Info("Banner ad clicked"); };
    // The banner is created here but shown only when ShowBanner is called.
    MaxSdk::CreateBanner(BannerAdUnitId, sdk::max::BannerPosition::TopCenter);
    MaxSdk::SetBannerBackgroundColor(BannerAdUnitId, engine::Color::Black());
}

void AppLovinAdHander::PayReward() {
    // Forget it before paying, so a second report, or one raised from inside the payment, pays nothing.
    OnSuccessfullRewardedAd callback = std::move(rewardAdCallBack);
    // A moved-from callable is not guaranteed to be empty, so it is cleared explicitly.
    rewardAdCallBack = nullptr;
    if (callback) callback();
}

bool AppLovinAdHander::IsInterstitialReady() const {
    return MaxSdk::IsInterstitialReady(InterstitialAdUnitId);
}

// Returns nothing about the outcome; a caller that wants to fall back to another network has to
// ask IsInterstitialReady first.
void AppLovinAdHander::ShowInterstitial() {
    GetLog().Info("Trying To Show Inter");
    if (MaxSdk::IsInterstitialReady(InterstitialAdUnitId)) {
        GetLog().Info("Inter Add Ready");
        MaxSdk::ShowInterstitial(InterstitialAdUnitId);
    } else {
        GetLog().Info("Inter Add Not Ready");
    }
}

void AppLovinAdHander::LoadInterstitial() {
    MaxSdk::LoadInterstitial(InterstitialAdUnitId);
}

bool AppLovinAdHander::IsRewardedAdReady() const {
    return MaxSdk::IsRewardedAdReady(RewardedAdUnitId);
}

// The callback is kept only if a video is ready; otherwise it is dropped without being called.
void AppLovinAdHander::ShowRewardedAd(OnSuccessfullRewardedAd callback) {
    GetLog().Info("Trying To Show Rewarded Add");
    if (MaxSdk::IsRewardedAdReady(RewardedAdUnitId)) {
        // Stored before the show call so that it is in place when the reward is reported. It
        // replaces one left over from a video that closed without a reward.
        rewardAdCallBack = std::move(callback);
        GetLog().Info("Rewarded Add Ready");
        MaxSdk::ShowRewardedAd(RewardedAdUnitId);
    } else {
        GetLog().Info("Rewarded Add Not Ready");
    }
}

// Passes the request on without testing isBannerAdLoaded, so a caller that depends on a filled
// banner must check that flag itself.
void AppLovinAdHander::ShowBanner() {
    GetLog().Info("Trying To Show Banner");
    MaxSdk::ShowBanner(BannerAdUnitId);
}

void AppLovinAdHander::HideBanner() {
    GetLog().Info("Hide Banner");
    MaxSdk::HideBanner(BannerAdUnitId);
}

void AppLovinAdHander::ShowApplovinDubuger() {
    MaxSdk::ShowMediationDebugger();
}

}  // namespace game
