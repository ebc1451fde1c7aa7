/*
 * Runs Unity Ads for the whole process through one object that is also the SDK's listener.
 * Initialize copies the Android unit ids into the working ids and starts the SDK; the completion
 * report then loads the interstitial, rewarded and banner units. Later load and show reports come
 * back with a placement id, which selects the flag to change. Initialize has to come before any
 * load or show, because the working ids are empty until then.
 */
#include "game/ads/networks/UnityAdsHandler.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "packages/sdk/unityads/Advertisement.h"

namespace game {

using sdk::unityads::Advertisement;

UnityAdsHandler& UnityAdsHandler::Instance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Without a current runtime there is no process state to keep the adapter in, so this throws
    // instead of returning a reference to nothing.
    if (!runtime) throw std::logic_error("UnityAdsHandler::Instance needs a running game");
    return Instance(*runtime);
}

UnityAdsHandler& UnityAdsHandler::Instance(engine::Runtime& runtime) {
    State& state = runtime.Process<State>();
    // The adapter keeps the runtime it was made with; later calls get that same object whichever
    // runtime they pass.
    if (!state.instance) state.instance = std::make_unique<UnityAdsHandler>(runtime);
    return *state.instance;
}

engine::Log& UnityAdsHandler::GetLog() const {
    return runtime_.GetLog();
}

void UnityAdsHandler::Initialize(const std::string& gameId) {
    GetLog().Info("Initialize Unity Ads With Game ID " + gameId + " Test Mode " + (_testMode ? "True" : "False"));
    _gameId = gameId;
    // The working ids must be set before the SDK starts, since OnInitializationComplete loads by
    // them.
    _adUnitId = _androidAdUnitId;
    _adUnitIdRewarded = _androidAdUnitIdRewarded;
    _adUnitIdBanner = _androidAdUnitIdBanner;
    Advertisement::Initialize(_gameId, _testMode, this);
}

void UnityAdsHandler::OnInitializationComplete() {
    GetLog().Info("Unity Ads initialization complete.");
    LoadAd();
    LoadRewardedAd();
    LoadBanner();
}

// Only logs. No load is started from here, so the loaded flags stay as they were.
void UnityAdsHandler::OnInitializationFailed(sdk::unityads::UnityAdsInitializationError error,
                                             std::string message) {
    GetLog().Info(std::string("Unity Ads Initialization Failed: ") +
                  sdk::unityads::InitializationErrorName(error) + " - " + message);
}

void UnityAdsHandler::LoadAd() {
    GetLog().Info("Loading Ad: " + _adUnitId);
    Advertisement::Load(_adUnitId, this);
}

void UnityAdsHandler::LoadRewardedAd() {
    // Cleared before the request, so the flag does not speak for the previous ad while the new one
    // loads; OnUnityAdsAdLoaded sets it again.
    isRewardedAdLoaded = false;
    Advertisement::Load(_adUnitIdRewarded, this);
}

void UnityAdsHandler::OnUnityAdsAdLoaded(std::string placementId) {
    // One listener serves both full-screen units, so the id decides which flag is set; an id
    // matching neither changes nothing. The banner reports through its own callbacks in
    // LoadBanner.
    if (placementId == _adUnitIdRewarded) {
        isRewardedAdLoaded = true;
        GetLog().Info("Rewarded ad Loaded");
    } else if (placementId == _adUnitId) {
        isAdLoaded = true;
        GetLog().Info("Ad Loaded");
    }
}

void UnityAdsHandler::OnUnityAdsFailedToLoad(std::string placementId, sdk::unityads::UnityAdsLoadError error,
                                             std::string message) {
    GetLog().Info("Error loading Ad Unit: " + placementId + " - " + sdk::unityads::LoadErrorName(error) + " - " +
                  message);
    if (placementId == _adUnitIdRewarded) {
        isRewardedAdLoaded = false;
        GetLog().Info("Try To Reload Rewarded Ad");
    } else if (placementId == _adUnitId) {
        isAdLoaded = false;
        GetLog().Info("Try To Reload Ad");
    }
}

void UnityAdsHandler::ShowAd() {
    GetLog().Info("Showing Ad: " + _adUnitId);
    Advertisement::Show(_adUnitId, this);
}

void UnityAdsHandler::ShowRewardedAd(OnSuccessfullRewardedAd callback) {
    // Stored before Show, so a report that arrives during the call already finds it. A callback
    // still waiting from an earlier show is replaced unpaid.
    rewardAdCallBack = std::move(callback);
    Advertisement::Show(_adUnitIdRewarded, this);
}

void UnityAdsHandler::OnUnityAdsShowComplete(std::string placementId,
                                             sdk::unityads::UnityAdsShowCompletionState state) {
    // The reward depends on this test: any other completion state leaves here before the callback
    // is touched.
    if (state != sdk::unityads::UnityAdsShowCompletionState::COMPLETED) return;
    if (placementId == _adUnitIdRewarded) {
        GetLog().Info("Unity Ads Rewarded Ad Completed");
        LoadRewardedAd();
        // Forgotten before paying, so a repeated report pays nothing.
        OnSuccessfullRewardedAd callback = std::move(rewardAdCallBack);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        // Calling the local copy also lets the callback start another rewarded show without its
        // new callback being wiped.
        rewardAdCallBack = nullptr;
        if (callback) callback();
    } else if (placementId == _adUnitId) {
        LoadAd();
    }
}

void UnityAdsHandler::OnUnityAdsShowFailure(std::string placementId, sdk::unityads::UnityAdsShowError error,
                                            std::string message) {
    GetLog().Info("Error showing Ad Unit " + placementId + ": " + sdk::unityads::ShowErrorName(error) + " - " +
                  message);
    // An ad that cannot be shown is no longer loaded; otherwise the flag would stay set for good and
    // the next show attempt would never load a new one.
    if (placementId == _adUnitIdRewarded)
        isRewardedAdLoaded = false;
    else if (placementId == _adUnitId)
        isAdLoaded = false;
}

void UnityAdsHandler::OnUnityAdsShowStart(std::string) {}

void UnityAdsHandler::OnUnityAdsShowClick(std::string) {}

void UnityAdsHandler::LoadBanner() {
    isBannerAdLoaded = false;
    sdk::unityads::Banner::SetPosition(_bannerPosition);
    sdk::unityads::BannerLoadOptions options;
    // Both callbacks capture this, so the adapter must outlive the load; being held in process
    // state rather than by a scene provides for that.
    options.loadCallback = [this] {
        GetLog().Info("Banner loaded");
        isBannerAdLoaded = true;
    };
    options.errorCallback = [this](std::string message) {
        GetLog().Info("Banner Error: " + message);
        isBannerAdLoaded = false;
    };
    sdk::unityads::Banner::Load(_adUnitIdBanner, std::move(options));
}

void UnityAdsHandler::ShowBannerAd() {
    sdk::unityads::Banner::Show(_adUnitIdBanner);
}

void UnityAdsHandler::HideBannerAd() {
    sdk::unityads::Banner::Hide(false);
}

}  // namespace game
