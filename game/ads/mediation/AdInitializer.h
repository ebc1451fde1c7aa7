#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/ads/config/AdvertisementEventType.h"
#include "game/ads/config/AdvertisementType.h"
#include "game/ads/mediation/GameplayPacing.h"

namespace engine {
class Runtime;
}

namespace game {

class AdFacadeState;

// The ad facade: the one place through which screens reach ads, analytics and the publisher's
// links. The first facade object of a process starts the publisher start-up (frame pacing, the ad
// settings and brand downloads, identifiers, dialogue decisions, the ad networks and Flurry); later
// ones only become the current instance. The static side lives in runtime.Process<AdFacadeState>()
// and AdInitializer::State; static operations act on Runtime::Current() and do nothing without one.
class AdInitializer : public engine::Behaviour {
  public:
    // The facade's own process state besides AdFacadeState.
    struct State {
        // The most recently created facade object.
        engine::Ref<AdInitializer> intance;
        // The object whose routine runs the start-up download now; empty when none runs.
        engine::Ref<AdInitializer> startupRunner;
        // Pass-ons of the current interstitial chain since a network last counted a failure.
        size_t passesWithoutCountedFailure = 0;
        int dispatchDepth = 0;
        bool chartboostListening = false;
        // The icon-ad object ShowIconAd placed last; the next one replaces it.
        engine::Ref<engine::SceneObject> iconAdObject;
    };

    // The store's details page of this application, followed by "?id=" + ANDROID_PACKAGE.
    static constexpr const char* kStoreDetailsAddress = "market://details";
    static constexpr const char* kGameplaySessionEvent = "GameplayStart Session";
    static constexpr int kVideoRewardCoins = 1000;

    // The icon-ad object ShowIconAd copies into the scene.
    engine::Template IconAdGO;
    std::string FLURRY_API_ANDROID = "FLURRY_API_ANDROID";
    std::string FLURRY_API_IOS = "FLURRY_API_IOS";
    std::string UNITY_ADS = "UNITY_ADS";
    std::string UNITY_PROJECT_ID = "UNITY_PROJECT_ID";
    std::string AppLovinBannerAdUnitID = "AppLovinBannerAdUnitID";
    std::string AppLovinInterstetialAdUnitID = "AppLovinInterstetialAdUnitID";
    std::string AppLovinRewardedAdUnitID = "AppLovinRewardedAdUnitID";
    std::string adUnitId = "adUnitId";
    std::string adUnitIdIntestetial = "adUnitIdIntestetial";
    // Reads the gameplay settings asset for InitializeSettings; set by the scene. Empty: the frame
    // pacing and "TotalLevels" are left as they are, with a warning.
    GameplayPacingReader GameplaySettings;

    // Runs the creation steps; configure the fields before the object becomes active.
    void Awake() override;
    // Gives the scene a BannerDisplayManager showing banners when it has none.
    void Start() override;

    static AdFacadeState* Facade();
    static State* FacadeProcess();

    // Screen hooks.
    static void ShowStartButtonPressAdd();
    // The level scene starts, after the banner is hidden.
    static void ShowGamePlayStartAdd();
    static void ShowGamePausedAdd();
    static void ShowGameCompleteScreenAdd();
    static void ShowGameFaillScreenAdd();
    // The player leaves a level (home button, or its exit dialogue).
    static void ShowBackToMainMenuScreenAdd();
    // The level-selection screen starts.
    static void ShowSelectionScreenEntredAd();
    static void ShowGameStartedAdd();
    // The main menu's quit dialogue opens.
    static void ShowMainMenuExitDialogueAdd();
    // The level's exit dialogue opens.
    static void ShowGameplayExitDialogueAdd();
    static void StoreSceneEntred();
    static void StartGamePlay();

    // The twins for buttons configured in scenes; each only calls its static hook.
    void ShowStartButtonPressAddNonStatic();
    void ShowGamePlayStartAddNonStatic();
    void ShowGamePausedAddNonStatic();
    void ShowGameCompleteScreenAddNonStatic();
    void ShowGameFaillScreenAddNonStatic();
    void ShowBackToMainMenuScreenAddNonStatic();
    void ShowSelectionScreenEntredAdNonStatic();
    void ShowGameStartedAddNonStatic();
    void HideBannerViewNonStatic();

    // Interstitials: event -> ad type -> minimum delay -> network, passing on along FailureStack.
    static void ShowAdWithEventType(AdvertisementEventType type);
    static void ShowAdWithAdEvent(AdvertisementType type);
    static void ShowAdWithAdEventUnconditionally(AdvertisementType type);
    static void ShowAdmobIntestetial();
    static void ShowChartboost();
    static void ShowUnityAds();
    static void ShowAppLovinInterstetial();
    static void ShowAdColonyInterstetial();
    static void ShowVungleAd();
    // Ends the chain (with "Reached Failure Limit, NO AD SHOWN") also when a whole round of the
    // failure order passes on without any network counting a failure, which would otherwise never end.
    static void ShowAdOnAdFailure(AdvertisementType failed);
    static AdvertisementType FindNextAdEventToShowOnAdEventFailure(AdvertisementType failed);
    static bool IncrementAndTestFailure();

    // Banners: Unity Ads, then AppLovin MAX, in a fixed order of their own.
    static void ShowBannerView();
    static void HideBannerView();
    static void ShowBannerAdWithAdEventUnconditionally(AdvertisementType type);
    static void ShowUnityAdsBannerView();
    static void ShowAppLovinBannerView();
    static void ShowVungleAdsBannerView();
    static void ShowBannerAdOnAdFailure(AdvertisementType failed);
    static AdvertisementType FindNextBannerAdEventToShowOnAdEventFailure(AdvertisementType failed);
    static bool IncrementAndTestBannerFailure();

    static void ShowIconAdWithEventType(AdvertisementEventType type);
    // Places a copy of the current facade's IconAdGO in its scene, in place of the one placed
    // before (two would rotate over each other).
    static void ShowIconAd();

    // Rewarded videos pay through AdRewardGetCoins; no delay and no "RemoveAds" test.
    static void ShowUnityAdIncentivizedGetCoins();
    static void ShowAppLovinAdIncentivizedGetCoins();
    static void ShowVungleAdIncentivizedGetCoins();
    static bool CanShowUnityAdIncentivized();
    static bool CanShowAppLovinAdIncentivized();
    static bool CanShowVungleAdIncentivized();
    static void AdRewardGetCoins();
    static void PurchaseCoinsVideoPlay();

    // Grants; sums stop at the largest stored integer instead of wrapping.
    static void PurchaseCoinsOne();
    static void PurchaseCoinsTwo();
    static void PurchaseCoinsThree();
    static void PurchaseCoinsFour();
    static void PurchaseCoinsFive();
    static void PurchaseDiamondsOne();
    static void PurchaseDiamondsTwo();
    static void PurchaseDiamondsThree();
    static void PurchaseDiamondsFour();
    static void PurchaseDiamondsFive();
    static void UnlockAllLevels();
    static void UnlockAllItems();
    static void DisableAllAds();

    // Links, handed to the platform to open.
    static void MoreAppsButtonPress();
    static void FBButtonClick();
    static void TwitterButtonClick();
    static void GPlusButtonClick();
    static void YoutubeButtonClick();
    static void InstagramButtonClick();
    static void PrivacyPolicyButtonPress();
    static void RateUsButtonPress();
    static void ShowCBMoreApps();
    static void DailyRewardButtonClick();

    static std::string GetbundleIdentifier();
    static std::string GetproductName();
    static std::string GetbundleVersion();
    std::string GetUnityAdsGameID() const { return UNITY_ADS; }

    // Sends name + " v " + BUNDLE_VERSION to Flurry; a failure to send is logged and ignored.
    static void LogFlurryEvent(const std::string& name);
    static void StartTimedFlurryEvent(const std::string& name);
    static void EndTimedFlurryEvent(const std::string& name);

    // The start-up chain after each download.
    static void AdFileDidLoaded();
    static void InitializeAndLoadAllAds();
    static void InitializeIdsStatic();
    static void LoadAdsStatic();
    // Downloads the brand file on this object, then runs InitializeAndLoadAllAds.
    void InitializeApplicationBrand();
    void InitializeSettings();
    void InitializeIds();
    void LoadAds();
    void LoadUnityAds();
    void InitFlurry();
    // Caches a new Chartboost interstitial at `location` after one was dismissed or clicked.
    static void CacheChartboost(const std::string& location);

  private:
    void StartChartboost();
    void DecideUpdateDialogue(AdFacadeState& facade);
    void DecidePrivacyDialogue(AdFacadeState& facade);
    void DecideInformationDialogue(AdFacadeState& facade);
};

}  // namespace game
