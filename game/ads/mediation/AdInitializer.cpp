/*
 * Starts the ad networks once per runtime and afterwards chooses which network shows an ad. Awake
 * downloads the ad settings, then the brand file, and only then are the identifiers copied and the
 * networks started, because each step needs the one before. The game's screens call static hooks,
 * which reach the runtime through Runtime::Current() and share AdFacadeState and State instead of
 * members. An event is mapped to a network, and one without an ad ready passes the request to the
 * next until an ad shows or a limit stops the chain.
 */
#include "game/ads/mediation/AdInitializer.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/config/AdvertisementHandler.h"
#include "game/ads/mediation/AdLogText.h"
#include "game/ads/mediation/BannerDisplayManager.h"
#include "game/ads/networks/AppLovinAdHander.h"
#include "game/ads/networks/UnityAdsHandler.h"
#include "game/ads/networks/VungleAdHandler.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/ads/settings/KIROSettings.h"
#include "packages/sdk/chartboost/CBSettings.h"
#include "packages/sdk/chartboost/Chartboost.h"
#include "packages/sdk/flurry/Flurry.h"

namespace game {

namespace {

using sdk::chartboost::CBLocation;
using sdk::chartboost::Chartboost;
using sdk::flurry::Flurry;

constexpr const char* kFailureLimitReached = "Reached Failure Limit, NO AD SHOWN";

// Can be null when no runtime is current; the static entry points test for that and do nothing,
// since there is then no store, log or platform to work with.
engine::Runtime* Rt() {
    return engine::Runtime::Current();
}

void Info(const std::string& message) {
    if (engine::Runtime* rt = Rt()) rt->GetLog().Info(message);
}

void Warning(const std::string& message) {
    if (engine::Runtime* rt = Rt()) rt->GetLog().Warning(message);
}

std::string TypeName(AdvertisementType type) {
    return std::string(AdvertisementTypeName(type));
}

std::string TypeName(AdvertisementEventType type) {
    return std::string(AdvertisementEventTypeName(type));
}

// Reads the flag that DisableAllAds stores. It is read again for each interstitial attempt, so
// removal takes effect without a restart.
bool AdsRemoved(engine::Runtime& rt) {
    return rt.Store().GetInt("RemoveAds", 0) == 1;
}

// Reads, adds and stores; the sum stops at the largest stored integer rather than wrapping.
void AddToStored(const char* key, int64_t amount) {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    // The sum is made in 64 bits because int could overflow before the clamp. With 2147480000
    // stored, adding 20000 gives 2147500000, which is stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(rt->Store().GetInt(key, 0)) + amount;
    rt->Store().SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max())));
}

void OpenLink(const std::string& url) {
    if (engine::Runtime* rt = Rt()) rt->Platform().OpenURL(url);
}

// The rating handler is optional; with none set the event is dropped.
void RatingEvent(const std::string& name) {
    if (AdFacadeState* facade = AdInitializer::Facade(); facade && facade->RatingEventDidOccur)
        facade->RatingEventDidOccur(name);
}

// A free function with no captured object, so a network can call it after the AdInitializer that
// showed the video is gone. The coins go to the store, not to a member.
void RewardCallback() {
    AdInitializer::AdRewardGetCoins();
}

// Counts nesting of the interstitial dispatch, so the outermost call of a chain starts its count of
// uncounted pass-ons afresh.
class DispatchScope {
  public:
    explicit DispatchScope(AdInitializer::State& state) : state_(state) {
        // The post-increment tests the depth before this call: 0 for the outermost dispatch, 1 or
        // more when a network passes its failure on from inside. Only the first may clear the
        // count, otherwise a chain could never reach its round limit.
        if (state_.dispatchDepth++ == 0) state_.passesWithoutCountedFailure = 0;
    }
    // Runs on an exception too. A depth left above 0 would stop later chains from clearing their
    // count.
    ~DispatchScope() { --state_.dispatchDepth; }
    // A copy would lower the depth a second time on destruction.
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

  private:
    AdInitializer::State& state_;
};

}  // namespace

// Null only without a runtime; otherwise the runtime's one shared object.
AdFacadeState* AdInitializer::Facade() {
    engine::Runtime* rt = Rt();
    return rt ? &rt->Process<AdFacadeState>() : nullptr;
}

AdInitializer::State* AdInitializer::FacadeProcess() {
    engine::Runtime* rt = Rt();
    return rt ? &rt->Process<State>() : nullptr;
}

// ---- Creation and the start-up chain ----

void AdInitializer::Awake() {
    engine::Runtime& rt = GetRuntime();
    GetLog().Info("****************** Advertisement Start ******************");
    State& state = rt.Process<State>();
    // Set before the early returns, so the newest facade object serves the static methods, with
    // its own IconAdGO, even when start-up has been done by an earlier one.
    state.intance = this;
    AdFacadeState& facade = rt.Process<AdFacadeState>();
    // LoadAds sets this, so it stays false as long as the downloads are running; startupRunner
    // covers that time.
    if (facade.initialized) return;
    // A start-up still downloading on another live facade object carries on there; a second one
    // would start every network twice.
    if (state.startupRunner) return;
    try {
        InitializeSettings();
        AdvertisementHandler& handler = AdvertisementHandler::GetInstance(rt);
        GetLog().Info("Tryng Onlien File Read");
        // Set before the routine starts. If the chain were to finish inside StartRoutine, a later
        // assignment would undo the reset in InitializeAndLoadAllAds.
        state.startupRunner = this;
        // The callback captures nothing and looks for a live object when it runs, because this one
        // may be destroyed before the download ends.
        StartRoutine(handler.LoadAdvertisementSettingsOnline([] { AdFileDidLoaded(); }));
        GetLog().Info(std::string("Ads Are Initialized ") + BoolText(facade.initialized));
    } catch (const std::exception& e) {
        // Clears the mark of a running start-up. As `initialized` is still false unless LoadAds
        // was reached, a later Awake can try again.
        state.startupRunner.Reset();
        GetLog().Info("Error Initializing Ads");
        GetLog().Warning(std::string("Ad start-up stopped: ") + e.what());
    }
}

void AdInitializer::Start() {
    // A BannerDisplayManager already found in the scene keeps its own Display value; one is made,
    // set to Show, only when there is none.
    if (GetScene().FindObjectOfType<BannerDisplayManager>(true)) return;
    engine::SceneObject* object = GetScene().CreateObject("BannerDisplayManager");
    object->AddComponent<BannerDisplayManager>()->Display = BannerDisplay::Show;
}

void AdInitializer::InitializeSettings() {
    GetLog().Info("Initializing Frame Rate");
    // Without a reader only the pacing and the level count are skipped; Awake goes on with the
    // downloads.
    if (!GameplaySettings) {
        GetLog().Warning("AdInitializer on '" + Name() +
                         "' has no gameplay settings reader; frame rate and \"TotalLevels\" left as they are");
        return;
    }
    const GameplayPacing pacing = GameplaySettings();
    GetRuntime().Platform().SetVSyncCount(pacing.vSyncCount);
    GetRuntime().Platform().SetTargetFrameRate(pacing.targetFrameRate);
    // UnlockAllLevels later reads this stored count, so it has to be written before that grant is
    // used.
    Store().SetInt("TotalLevels", pacing.totalLevels);
}

void AdInitializer::AdFileDidLoaded() {
    State* state = FacadeProcess();
    if (!state) return;
    // The newest object is preferred. It may be gone while an older one still runs the start-up,
    // for example when a second facade object took over `intance` and was then destroyed, so the
    // runner is the second choice.
    AdInitializer* target = state->intance.Get();
    if (!target) target = state->startupRunner.Get();
    // The chain ends here with `initialized` still false, since no object is left to run the next
    // routine.
    if (!target) {
        Warning("No AdInitializer left to read the brand file; the ad networks are not started");
        return;
    }
    target->InitializeApplicationBrand();
}

void AdInitializer::InitializeApplicationBrand() {
    engine::Runtime& rt = GetRuntime();
    AdvertisementHandler& handler = AdvertisementHandler::GetInstance(rt);
    // The routine now runs on this object, which need not be the one that began the start-up. The
    // mark moves along with it, so that Awake on a further object sees a start-up in progress for
    // as long as this one lives.
    rt.Process<State>().startupRunner = this;
    StartRoutine(handler.GetBrandDetailOnline(handler.ApplicationBrandNameSTR, [] { InitializeAndLoadAllAds(); }));
}

void AdInitializer::InitializeAndLoadAllAds() {
    State* state = FacadeProcess();
    if (!state) return;
    Info("Will Initialize ads now");
    // The identifiers come first because LoadAds hands the copied members to the networks; in the
    // other order they would start with the values from before the copy.
    InitializeIdsStatic();
    Info("All Ad Ids Are Initialized");
    LoadAdsStatic();
    Info("All Ads Are Loaded");
    // From here `initialized` keeps Awake from starting again. When no object was there to run
    // LoadAds, that flag is still false and clearing the runner lets a later Awake start over.
    state->startupRunner.Reset();
}

void AdInitializer::InitializeIdsStatic() {
    State* state = FacadeProcess();
    if (!state) return;
    // The identifiers are members, so without a live object there is nowhere to copy them.
    if (AdInitializer* target = state->intance.Get())
        target->InitializeIds();
    else
        Warning("No AdInitializer in the scene; ad identifiers not copied");
}

void AdInitializer::LoadAdsStatic() {
    State* state = FacadeProcess();
    if (!state) return;
    // `initialized` is set inside LoadAds, so this branch leaves the start-up open for a later
    // object.
    if (AdInitializer* target = state->intance.Get())
        target->LoadAds();
    else
        Warning("No AdInitializer in the scene; the ad networks are not started");
}

void AdInitializer::InitializeIds() {
    engine::Runtime& rt = GetRuntime();
    const KIROSettings& settings = KIROSettings::Instance(rt);
    AdFacadeState& facade = rt.Process<AdFacadeState>();
    // The ad unit identifiers are copied to members, which LoadAds passes on from the same object.
    // The delay and the AdColony values go to the shared AdFacadeState instead; ShowAdWithAdEvent,
    // being static, reads the delay there.
    FLURRY_API_ANDROID = settings.FLURRY_API_ANDROID;
    FLURRY_API_IOS = settings.FLURRY_API_IOS;
    facade.AD_SHOW_DELAY = settings.AD_SHOW_DELAY;
    GetLog().Info("Delay in Ads" + FloatText(facade.AD_SHOW_DELAY));
    UNITY_ADS = settings.UNITY_ADS_ANDROID;
    UNITY_PROJECT_ID = settings.UNITY_PROJECT_ID_ANDROID;
    adUnitId = settings.AD_UNIT_ID_ANDROID;
    adUnitIdIntestetial = settings.AD_UNIT_ID_INTERSTETIAL_ANDROID;
    facade.AdColonyAppID = settings.ADCOLONY_APP_ID_ANDROID;
    facade.AdColonyInterstitialZoneID = settings.ADCOLONY_APP_ZONE_ID_ANDROID;
    AppLovinBannerAdUnitID = settings.APPLOVIN_BANNER_ADUNIT_ID_ANDROID;
    AppLovinInterstetialAdUnitID = settings.APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID;
    AppLovinRewardedAdUnitID = settings.APPLOVIN_REWARDED_ADUNIT_ID_ANDROID;
    GetLog().Info("InterstitialZoneID ID " + facade.AdColonyInterstitialZoneID);
}

void AdInitializer::LoadAds() {
    engine::Runtime& rt = GetRuntime();
    engine::Log& log = GetLog();
    AdFacadeState& facade = rt.Process<AdFacadeState>();
    const KIROSettings& settings = KIROSettings::Instance(rt);

    log.Info("Register Flurry Android ID  With " + FLURRY_API_ANDROID);
    log.Info("Register Unity Android ID  With " + UNITY_ADS);
    log.Info("Register AdMob Interstetial Android ID  With " + adUnitIdIntestetial);
    log.Info("Register AdMob Banner Android ID  With " + adUnitId);
    log.Info("Register AdColony AppID Android ID  With " + facade.AdColonyAppID);
    log.Info("Register AdColony AppZoneID  Android ID  With " + facade.AdColonyInterstitialZoneID);
    log.Info("Register Chartboost AppID  Android ID  With " + facade.ChartboostAppID);

    // Set before the networks are started, so an Awake that comes later returns early even if one
    // of the steps below throws; networks already started are not started twice.
    facade.initialized = true;

    // Read before DecideUpdateDialogue changes the stored counter, so the log line below shows the
    // value this start began with.
    const int savedSkip = Store().GetInt("UpdateDialogueSkip", 0);
    DecideUpdateDialogue(facade);
    DecidePrivacyDialogue(facade);
    DecideInformationDialogue(facade);
    // Copied after the decision; before it, the value would be the raw setting, without the skip
    // count and version test.
    facade.WillShowUpdateDialogueOnMainMenu = facade.ShouldShowUpdateDialogue;
    log.Info("Final Show Update Dialogue Values | " + std::string(BoolText(facade.ShouldShowUpdateDialogue)) +
             " | " + FloatText(facade.UpdateDialogueVersion) + " | " + facade.UpdateDialogueText + " | " +
             std::to_string(facade.UpdateDialogueSkipCount));
    log.Info("Current Version " + settings.BUNDLE_VERSION + "Latest Live Version " +
             FloatText(facade.UpdateDialogueVersion) + " SavedSkipCount " + std::to_string(savedSkip));

    log.Info("Initializing Ads");
    LoadUnityAds();
    StartChartboost();
    log.Info("AppLovin Init 1");
    // The key comes from the selected brand, which is why LoadAds has to wait for the brand file.
    // The three unit identifiers come from InitializeIds.
    AppLovinAdHander::Instance(rt).Initialize(facade.SelectedBrand().AppLovinAppID, AppLovinBannerAdUnitID,
                                              AppLovinInterstetialAdUnitID, AppLovinRewardedAdUnitID);
    VungleAdHandler::Initialize();
    InitFlurry();
    log.Info(std::string("Adinitializer Initialized ") + BoolText(true));
}

void AdInitializer::DecideUpdateDialogue(AdFacadeState& facade) {
    const int saved = Store().GetInt("UpdateDialogueSkip", 0);
    // With the dialogue switched off in the settings, the stored skip counter is left as it is.
    if (!facade.ShouldShowUpdateDialogue) return;
    // Hides the dialogue for UpdateDialogueSkipCount starts, then allows it once. With a count of
    // 2, stored values 0 and 1 hide it and become 1 and 2; at 2 the dialogue is allowed and the
    // counter returns to 0, so every third start can show it. A count of 0 skips nothing.
    if (facade.UpdateDialogueSkipCount != 0) {
        if (saved < facade.UpdateDialogueSkipCount) {
            facade.ShouldShowUpdateDialogue = false;
            Store().SetInt("UpdateDialogueSkip", saved + 1);
        } else {
            Store().SetInt("UpdateDialogueSkip", 0);
        }
    }
    // Passing the skip count is not enough; the version test below can still hide the dialogue,
    // and the counter has then already been set back.
    if (!facade.ShouldShowUpdateDialogue) return;
    const std::string& bundleVersion = KIROSettings::Instance(GetRuntime()).BUNDLE_VERSION;
    const std::optional<float> current = ReadVersionNumber(bundleVersion);
    // Without a number there is nothing to compare with the live version, so the dialogue stays
    // hidden.
    if (!current) {
        GetLog().Warning("BUNDLE_VERSION \"" + bundleVersion +
                         "\" is not a number; the update dialogue is not shown");
        facade.ShouldShowUpdateDialogue = false;
        return;
    }
    // Strictly below: a live version of 1.3 prompts a 1.2 build but not a 1.3 one.
    facade.ShouldShowUpdateDialogue = *current < facade.UpdateDialogueVersion;
}

void AdInitializer::DecidePrivacyDialogue(AdFacadeState& facade) {
    if (!facade.ShouldShowPrivacyDialogue) return;
    GetLog().Info("Show Privacy Policy");
    // The stored flag makes this a one-time dialogue. It is set when the decision is made, not
    // when the dialogue appears, so the next start no longer asks for it.
    if (Store().GetInt("PrivacyPolicy", 0) == 0) {
        facade.WillShowPrivacyDialogue = true;
        Store().SetInt("PrivacyPolicy", 1);
    }
}

void AdInitializer::DecideInformationDialogue(AdFacadeState& facade) {
    if (!facade.ShouldShowInformationDialogue) {
        GetLog().Error("Dont Show");
        return;
    }
    // The version is part of the key, so each version has its own "seen" flag: the first start
    // with it finds 0, shows the dialogue and stores 1, and later starts find 1. A raised version
    // makes a new key and shows once more. The key also depends on the platform's current culture,
    // which formats the number.
    const std::string key =
        "InformationVersion" +
        FloatInCulture(facade.InformationDialogueVersion, GetRuntime().Platform().CurrentCulture());
    GetLog().Error("Getting " + key);
    if (Store().GetInt(key, 0) == 0) {
        facade.WillShowInformationDialogue = true;
        Store().SetInt(key, 1);
    } else {
        facade.WillShowInformationDialogue = false;
    }
}

void AdInitializer::LoadUnityAds() {
    UnityAdsHandler::Instance(GetRuntime()).Initialize(UNITY_ADS);
}

void AdInitializer::StartChartboost() {
    engine::Runtime& rt = GetRuntime();
    AdFacadeState& facade = rt.Process<AdFacadeState>();
    // Removes earlier Chartboost objects, each with its whole scene object, before a new one is
    // made. Both scenes are searched because an object in the persistent scene is not found
    // through the active one.
    for (Chartboost* old : rt.ActiveScene().FindObjectsOfType<Chartboost>(true)) rt.Destroy(&old->GetObject());
    for (Chartboost* old : rt.Scenes().PersistentScene().FindObjectsOfType<Chartboost>(true))
        rt.Destroy(&old->GetObject());
    // The identifier and signature are in place before Create makes the new object.
    sdk::chartboost::CBSettings::setAppId(facade.ChartboostAppID);
    sdk::chartboost::CBSettings::setAppSignature(facade.ChartboostAppSignature);
    Chartboost::Create();
    Chartboost::cacheMoreApps(CBLocation::Default);
    GetLog().Info("I am Caching Chartboost");
    // Requests an interstitial ahead of need; ShowChartboost shows one only if it is already
    // cached.
    Chartboost::cacheInterstitial(CBLocation::Default);
    State& state = rt.Process<State>();
    // The events are static and outlive the objects destroyed above. Adding the handlers again
    // would cache once more per registration on each dismissal or click.
    if (state.chartboostListening) return;
    state.chartboostListening = true;
    // A dismissed or clicked interstitial is followed by a request for the next at the same
    // location, so a later event can find one ready.
    Chartboost::didDismissInterstitial() += [](CBLocation location) { CacheChartboost(location.ToString()); };
    Chartboost::didClickInterstitial() += [](CBLocation location) { CacheChartboost(location.ToString()); };
}

void AdInitializer::CacheChartboost(const std::string& location) {
    // The SDK calls this through the handlers, possibly when no runtime is current any more.
    if (!Rt()) return;
    Info("I am Caching Chartboost");
    Chartboost::cacheInterstitial(CBLocation::locationFromName(location));
}

void AdInitializer::InitFlurry() {
    GetLog().Info("Init Flurry");
    // Uses the key copied by InitializeIds, so it has to run after that.
    Flurry::Builder()
        .WithCrashReporting(true)
        .WithLogEnabled(true)
        .WithLogLevel(Flurry::LogLevel::VERBOSE)
        .WithMessaging(true)
        .WithPerformanceMetrics(sdk::flurry::Performance::ALL)
        .Build(FLURRY_API_ANDROID);
    Flurry::SetReportLocation(true);
}

// ---- Analytics ----

void AdInitializer::LogFlurryEvent(const std::string& name) {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    engine::Log& log = rt->GetLog();
    log.Info("Trying to Log Flurry Event " + name);
    // The build's version becomes part of the event name: "GamePause" in version 1.2 is sent as
    // "GamePause v 1.2", which keeps versions apart in the reports.
    const std::string sent = name + " v " + KIROSettings::Instance(*rt).BUNDLE_VERSION;
    log.Info("Loging Flurry Event" + sent);
    // A standard exception from Flurry ends in a log line, so the ad request that often follows
    // this call still runs.
    try {
        const auto status = Flurry::LogEvent(sent);
        log.Info(std::string("Event Status") + sdk::flurry::EventRecordStatusName(status));
    } catch (const std::exception&) {
        log.Info("Loging Flurry");
    }
}

void AdInitializer::StartTimedFlurryEvent(const std::string& name) {
    if (!Rt()) return;
    try {
        // Sent without the version suffix. Flurry pairs the start and end of a timed event by
        // name, so this method and EndTimedFlurryEvent must pass the name in the same form.
        Flurry::LogEvent(name, true);
    } catch (const std::exception&) {
        Info("Loging Flurry");
    }
}

void AdInitializer::EndTimedFlurryEvent(const std::string& name) {
    if (!Rt()) return;
    try {
        Flurry::EndTimedEvent(name);
    } catch (const std::exception&) {
        Info("Loging Flurry");
    }
}

// ---- Screen hooks ----

void AdInitializer::ShowStartButtonPressAdd() {
    // As in the other hooks, the interstitial and the icon ad are looked up separately for the
    // same event, so it can bring either, both or neither.
    ShowAdWithEventType(AdvertisementEventType::PlayButtonPress);
    RatingEvent("StartButtonPress");
    ShowIconAdWithEventType(AdvertisementEventType::PlayButtonPress);
}

void AdInitializer::ShowGamePlayStartAdd() {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    RatingEvent("GameStart");
    LogFlurryEvent("GamePlay Start " + std::to_string(rt->Store().GetInt("SelectedLevel", 0)));
    ShowAdWithEventType(AdvertisementEventType::GameplayStart);
    // Opens the timed session, which the complete, fail and back-to-menu hooks close under the
    // same constant. The pause hook leaves it running, so paused time counts towards the session.
    StartTimedFlurryEvent(kGameplaySessionEvent);
    ShowIconAdWithEventType(AdvertisementEventType::GameplayStart);
}

void AdInitializer::ShowGamePausedAdd() {
    ShowAdWithEventType(AdvertisementEventType::GamePause);
    ShowIconAdWithEventType(AdvertisementEventType::GamePause);
}

void AdInitializer::ShowGameCompleteScreenAdd() {
    RatingEvent("GameComplete");
    ShowAdWithEventType(AdvertisementEventType::GameComplete);
    ShowIconAdWithEventType(AdvertisementEventType::GameComplete);
    EndTimedFlurryEvent(kGameplaySessionEvent);
}

void AdInitializer::ShowGameFaillScreenAdd() {
    RatingEvent("GameFail");
    ShowAdWithEventType(AdvertisementEventType::GameFail);
    ShowIconAdWithEventType(AdvertisementEventType::GameFail);
    EndTimedFlurryEvent(kGameplaySessionEvent);
}

void AdInitializer::ShowBackToMainMenuScreenAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayHome);
    ShowIconAdWithEventType(AdvertisementEventType::GameplayHome);
    EndTimedFlurryEvent(kGameplaySessionEvent);
}

void AdInitializer::ShowSelectionScreenEntredAd() {
    ShowAdWithEventType(AdvertisementEventType::SelectionScene);
    ShowIconAdWithEventType(AdvertisementEventType::SelectionScene);
}

void AdInitializer::ShowGameStartedAdd() {
    Info("Game start");
    ShowAdWithEventType(AdvertisementEventType::GameStart);
    ShowIconAdWithEventType(AdvertisementEventType::GameStart);
}

void AdInitializer::ShowMainMenuExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
    RatingEvent("MainMenuExit");
    ShowIconAdWithEventType(AdvertisementEventType::MainMenuExitDialogue);
}

void AdInitializer::ShowGameplayExitDialogueAdd() {
    ShowAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
    RatingEvent("GameplayExit");
    ShowIconAdWithEventType(AdvertisementEventType::GameplayExitDialogue);
}

void AdInitializer::StoreSceneEntred() {
    LogFlurryEvent("Store Scene");
}

void AdInitializer::StartGamePlay() {
    HideBannerView();
}

// Instance forms of the static hooks, for callers that hold an AdInitializer object; they add no
// behaviour.
void AdInitializer::ShowStartButtonPressAddNonStatic() { ShowStartButtonPressAdd(); }
void AdInitializer::ShowGamePlayStartAddNonStatic() { ShowGamePlayStartAdd(); }
void AdInitializer::ShowGamePausedAddNonStatic() { ShowGamePausedAdd(); }
void AdInitializer::ShowGameCompleteScreenAddNonStatic() { ShowGameCompleteScreenAdd(); }
void AdInitializer::ShowGameFaillScreenAddNonStatic() { ShowGameFaillScreenAdd(); }
void AdInitializer::ShowBackToMainMenuScreenAddNonStatic() { ShowBackToMainMenuScreenAdd(); }
void AdInitializer::ShowSelectionScreenEntredAdNonStatic() { ShowSelectionScreenEntredAd(); }
void AdInitializer::ShowGameStartedAddNonStatic() { ShowGameStartedAdd(); }
void AdInitializer::HideBannerViewNonStatic() { HideBannerView(); }

// ---- Interstitials ----

void AdInitializer::ShowAdWithEventType(AdvertisementEventType type) {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    rt->GetLog().Info("Trying To Show Ad" + TypeName(type));
    // Each event starts with the full allowance of failures; without the reset, misses from
    // earlier events would use it up.
    rt->Process<AdFacadeState>().CurrentFailureIndex = 0;
    // The event is reported before the lookup, so it is counted even when no ad is set for it or
    // the delay refuses one.
    LogFlurryEvent(TypeName(type));
    ShowAdWithAdEvent(AdvertisementHandler::GetInstance(*rt).GetAdTypeToShowAtAdEvent(type));
}

void AdInitializer::ShowAdWithAdEvent(AdvertisementType type) {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    engine::Log& log = rt->GetLog();
    AdFacadeState& facade = rt->Process<AdFacadeState>();
    log.Info("Trying To Show Ad" + TypeName(type));
    // NONE goes past the delay test and leaves LastTime alone, so an event without an ad does not
    // put off the next real one.
    if (type == AdvertisementType::NONE) {
        ShowAdWithAdEventUnconditionally(type);
        return;
    }
    const float now = rt->Clock().Time();
    // -1 means that no ad has been attempted yet; the time since the clock's zero then counts as
    // elapsed. With a delay of 30, a first request at 20 is refused with 10 seconds to wait, one
    // at 40 goes through, one at 65 is refused after 25, and one at 71 goes through after 31.
    const float elapsed = facade.LastTime == -1.0f ? now : now - facade.LastTime;
    // An elapsed time equal to the delay is still refused. A refusal keeps LastTime, so repeated
    // requests do not extend the wait.
    if (elapsed <= facade.AD_SHOW_DELAY) {
        log.Info("Cannot Show Ad This Time. Please Wait " + FloatText(facade.AD_SHOW_DELAY - elapsed) + " (s)");
        return;
    }
    // Set before any network is asked, so an attempt in which none has an ad ready starts the
    // delay as well.
    facade.LastTime = now;
    log.Info("Time Difference Between Last Ad Call is " + FloatText(elapsed) + " AD_SHOW_DELAY " +
             FloatText(facade.AD_SHOW_DELAY));
    ShowAdWithAdEventUnconditionally(type);
}

void AdInitializer::ShowAdWithAdEventUnconditionally(AdvertisementType type) {
    State* state = FacadeProcess();
    if (!state) return;
    // ShowAdOnAdFailure calls this method again from inside the network methods, so the scope has
    // to span the whole switch for nested calls to be recognised as such.
    DispatchScope scope(*state);
    Info("Trying To Show Ad" + TypeName(type));
    switch (type) {
        case AdvertisementType::Admob: ShowAdmobIntestetial(); break;
        case AdvertisementType::Chartboost: ShowChartboost(); break;
        case AdvertisementType::UnityAd: ShowUnityAds(); break;
        case AdvertisementType::AppLovin: ShowAppLovinInterstetial(); break;
        case AdvertisementType::AdColony: ShowAdColonyInterstetial(); break;
        case AdvertisementType::Vungle: ShowVungleAd(); break;
        // Neither has an interstitial, so a chain that arrives here ends without an ad and without
        // a counted failure.
        case AdvertisementType::NONE:
        case AdvertisementType::IconAd: break;
    }
}

void AdInitializer::ShowAdmobIntestetial() {
    engine::Runtime* rt = Rt();
    if (!rt || AdsRemoved(*rt)) return;
    // Asks no network and passes straight on without counting a failure. AdColony does the same,
    // and the limit in ShowAdOnAdFailure exists for such passes.
    ShowAdOnAdFailure(AdvertisementType::Admob);
}

void AdInitializer::ShowAdColonyInterstetial() {
    engine::Runtime* rt = Rt();
    if (!rt || AdsRemoved(*rt)) return;
    Info("Trying To Show AdColoney Ads");
    ShowAdOnAdFailure(AdvertisementType::AdColony);
}

void AdInitializer::ShowChartboost() {
    engine::Runtime* rt = Rt();
    if (!rt || AdsRemoved(*rt)) return;
    if (Chartboost::hasInterstitial(CBLocation::Default)) {
        Chartboost::showInterstitial(CBLocation::Default);
        return;
    }
    // Requested for a later event; this one does not wait for the download and moves on to the
    // next network.
    Chartboost::cacheInterstitial(CBLocation::Default);
    // False means that this miss used up the allowance, so the chain stops instead of trying
    // another network.
    if (!IncrementAndTestFailure()) {
        Info(kFailureLimitReached);
        return;
    }
    Info("I am Caching Chartboost");
    ShowAdOnAdFailure(AdvertisementType::Chartboost);
}

void AdInitializer::ShowUnityAds() {
    engine::Runtime* rt = Rt();
    if (!rt || AdsRemoved(*rt)) return;
    // Whatever the SDK raises here is dropped silently, as the network's own sample does.
    try {
        Info("Trying To Show Unity Ads");
        UnityAdsHandler& unity = UnityAdsHandler::Instance(*rt);
        if (unity.IsAdLoaded()) {
            Info("Showing Unity Ads");
            unity.ShowAd();
            return;
        }
        unity.LoadAd();
        if (!IncrementAndTestFailure()) {
            Info(kFailureLimitReached);
            return;
        }
        // Still inside the try block, so a standard exception from a network further along the
        // chain, if not handled there, is dropped here as well. DispatchScope restores the depth
        // during unwinding.
        ShowAdOnAdFailure(AdvertisementType::UnityAd);
    } catch (const std::exception&) {
    }
}

void AdInitializer::ShowAppLovinInterstetial() {
    engine::Runtime* rt = Rt();
    if (!rt || AdsRemoved(*rt)) return;
    Info("Trying To Show AppLovin Ads");
    AppLovinAdHander& appLovin = AppLovinAdHander::Instance(*rt);
    if (appLovin.IsInterstitialReady()) {
        Info("Has Interstitial");
        appLovin.ShowInterstitial();
    } else {
        if (!IncrementAndTestFailure()) {
            Info(kFailureLimitReached);
            return;
        }
        ShowAdOnAdFailure(AdvertisementType::AppLovin);
    }
    // Reached after a show, and after a passed-on request once the nested chain has returned; it
    // asks for the interstitial that a later event can use.
    appLovin.LoadInterstitial();
}

void AdInitializer::ShowVungleAd() {
    engine::Runtime* rt = Rt();
    if (!rt || AdsRemoved(*rt)) return;
    Info("Trying To Show Vungle Ads");
    // Vungle is also where requests land from a network that is not in the failure order, so this
    // can run without being listed there.
    if (VungleAdHandler::HasCachedVideoAd()) {
        VungleAdHandler::ShowVideoAd();
        return;
    }
    if (!IncrementAndTestFailure()) {
        Info(kFailureLimitReached);
        return;
    }
    VungleAdHandler::LoadVideoAd();
    ShowAdOnAdFailure(AdvertisementType::Vungle);
}

bool AdInitializer::IncrementAndTestFailure() {
    AdFacadeState* facade = Facade();
    if (!facade) return false;
    ++facade->CurrentFailureIndex;
    // Facade() was not null, so a runtime exists and FacadeProcess() is not null either. A counted
    // failure means a network was really asked, which ends the run of uncounted passes.
    FacadeProcess()->passesWithoutCountedFailure = 0;
    Info("Ads Failed Till Now " + std::to_string(facade->CurrentFailureIndex));
    // With TotalFailuresToTest at 3, the first and second miss give true and the third gives
    // false. At 1 or less the first miss already stops the chain.
    return facade->CurrentFailureIndex < facade->TotalFailuresToTest;
}

AdvertisementType AdInitializer::FindNextAdEventToShowOnAdEventFailure(AdvertisementType failed) {
    engine::Runtime* rt = Rt();
    if (!rt) return AdvertisementType::NONE;
    const std::vector<AdvertisementType>& order = AdvertisementHandler::GetInstance(*rt).FailureStack;
    // Finds the first occurrence. A type listed twice therefore continues from its first place: in
    // UnityAd, AppLovin, UnityAd, Vungle the search alternates between the first two entries and
    // does not get to Vungle.
    auto it = std::find(order.begin(), order.end(), failed);
    // Covers an empty order too: each failed type then leads to Vungle.
    if (it == order.end()) return AdvertisementType::Vungle;
    ++it;
    // Wraps round: in the order UnityAd, AppLovin, Vungle, a failed Vungle leads to UnityAd. The
    // list cannot be empty here, since the failed type was found in it.
    return it == order.end() ? order.front() : *it;
}

void AdInitializer::ShowAdOnAdFailure(AdvertisementType failed) {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    const AdvertisementType next = FindNextAdEventToShowOnAdEventFailure(failed);
    Info("Next Ad To Show After Failure of " + TypeName(failed) + " is " + TypeName(next));
    State& state = rt->Process<State>();
    // One more than the list length leaves room for the first step from a type outside the list,
    // followed by a full round.
    const size_t round = AdvertisementHandler::GetInstance(*rt).FailureStack.size() + 1;
    // Without this stop, an order of only Admob and AdColony would recurse without end, as neither
    // counts a failure. With those two the round is 3, so three passes are made and the fourth
    // stops.
    if (++state.passesWithoutCountedFailure > round) {
        rt->GetLog().Warning("A whole round of the failure order passed on without any network trying an ad");
        Info(kFailureLimitReached);
        return;
    }
    ShowAdWithAdEventUnconditionally(next);
}

// ---- Banners ----

void AdInitializer::ShowBannerView() {
    AdFacadeState* facade = Facade();
    if (!facade) return;
    Info("------------------------------------===============================================================------"
         "------------------------------");
    Info("Show Banner View");
    // Banners have their own failure count, so a banner attempt does not change the allowance of
    // an interstitial chain.
    facade->CurrentBannerFailureIndex = 0;
    ShowBannerAdWithAdEventUnconditionally(AdvertisementType::UnityAd);
}

void AdInitializer::HideBannerView() {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    // Each network has its own try block, so an exception from one does not leave the banners of
    // the others on screen. However many fail, one line is logged.
    bool failed = false;
    try {
        AppLovinAdHander::Instance(*rt).HideBanner();
    } catch (const std::exception&) {
        failed = true;
    }
    try {
        UnityAdsHandler::Instance(*rt).HideBannerAd();
    } catch (const std::exception&) {
        failed = true;
    }
    try {
        VungleAdHandler::HideBannerAd();
    } catch (const std::exception&) {
        failed = true;
    }
    if (failed) Info("Exception Hiding Banner");
}

void AdInitializer::ShowBannerAdWithAdEventUnconditionally(AdvertisementType type) {
    if (!Rt()) return;
    Info("Trying To Show Ad" + TypeName(type));
    // Only these three types have a banner method; another type ends the chain without a banner.
    switch (type) {
        case AdvertisementType::Vungle: ShowVungleAdsBannerView(); break;
        case AdvertisementType::AppLovin: ShowAppLovinBannerView(); break;
        case AdvertisementType::UnityAd: ShowUnityAdsBannerView(); break;
        default: break;
    }
}

void AdInitializer::ShowUnityAdsBannerView() {
    // Instance() is called without a runtime here; the dispatching method has already made sure
    // that one is current.
    UnityAdsHandler& unity = UnityAdsHandler::Instance();
    const bool loaded = unity.IsBannerAdLoaded();
    Info(std::string(" Is UnityAds Banner Add Loaded ") + BoolText(loaded));
    if (loaded) {
        unity.ShowBannerAd();
        return;
    }
    // Takes down this network's banner before another is tried, so two networks' banners do not
    // stay up together. The load is for a later call; this one does not wait for it.
    unity.HideBannerAd();
    unity.LoadBanner();
    if (!IncrementAndTestBannerFailure()) {
        Info(kFailureLimitReached);
        return;
    }
    ShowBannerAdOnAdFailure(AdvertisementType::UnityAd);
}

void AdInitializer::ShowAppLovinBannerView() {
    AppLovinAdHander& appLovin = AppLovinAdHander::Instance();
    // A flag is read here where the other two networks are asked through a method.
    const bool loaded = appLovin.isBannerAdLoaded;
    Info(std::string(" Is AppLovin Banner Add Loaded ") + BoolText(loaded));
    if (loaded) {
        appLovin.ShowBanner();
        return;
    }
    // The MAX banner is made once at start-up; its flag follows the network's own reloads.
    appLovin.HideBanner();
    if (!IncrementAndTestBannerFailure()) {
        Info(kFailureLimitReached);
        return;
    }
    ShowBannerAdOnAdFailure(AdvertisementType::AppLovin);
}

void AdInitializer::ShowVungleAdsBannerView() {
    const bool loaded = VungleAdHandler::HasCachedBannerAd();
    Info(std::string(" Is Vungle Banner Add Loaded ") + BoolText(loaded));
    if (loaded) {
        VungleAdHandler::ShowBannerAd();
        return;
    }
    // Same order as for UnityAds: hide, request a new banner for later, then count the miss and
    // pass on.
    VungleAdHandler::HideBannerAd();
    VungleAdHandler::LoadBannerAd();
    if (!IncrementAndTestBannerFailure()) {
        Info(kFailureLimitReached);
        return;
    }
    ShowBannerAdOnAdFailure(AdvertisementType::Vungle);
}

bool AdInitializer::IncrementAndTestBannerFailure() {
    AdFacadeState* facade = Facade();
    if (!facade) return false;
    // All three banner methods count a miss before passing on, so this count alone ends the chain
    // and no limit on uncounted passes is needed. With TotalBannerFailuresToTest at 2, the first
    // miss passes on and the second stops.
    ++facade->CurrentBannerFailureIndex;
    Info("Banner Ads Failed Till Now " + std::to_string(facade->CurrentBannerFailureIndex));
    return facade->CurrentBannerFailureIndex < facade->TotalBannerFailuresToTest;
}

AdvertisementType AdInitializer::FindNextBannerAdEventToShowOnAdEventFailure(AdvertisementType failed) {
    // A fixed order, independent of the FailureStack used for interstitials. It forms one cycle:
    // UnityAd, AppLovin, Admob, AdColony, Chartboost, Vungle and back to UnityAd.
    switch (failed) {
        case AdvertisementType::NONE: return AdvertisementType::NONE;
        case AdvertisementType::Admob: return AdvertisementType::AdColony;
        case AdvertisementType::Chartboost: return AdvertisementType::Vungle;
        case AdvertisementType::UnityAd: return AdvertisementType::AppLovin;
        case AdvertisementType::AppLovin: return AdvertisementType::Admob;
        case AdvertisementType::AdColony: return AdvertisementType::Chartboost;
        case AdvertisementType::Vungle: return AdvertisementType::UnityAd;
        default: return AdvertisementType::NONE;
    }
}

void AdInitializer::ShowBannerAdOnAdFailure(AdvertisementType failed) {
    const AdvertisementType next = FindNextBannerAdEventToShowOnAdEventFailure(failed);
    Info("Next Banner Ad To Show After Failure of " + TypeName(failed) + " is " + TypeName(next));
    ShowBannerAdWithAdEventUnconditionally(next);
}

// ---- Icon ads ----

void AdInitializer::ShowIconAdWithEventType(AdvertisementEventType type) {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    // Icon ads are decided by the event alone; the delay and the failure counts of the
    // interstitials play no part.
    if (AdvertisementHandler::GetInstance(*rt).TestExistanceIconAdAtAdEvent(type)) ShowIconAd();
}

void AdInitializer::ShowIconAd() {
    State* state = FacadeProcess();
    if (!state) return;
    AdInitializer* facade = state->intance.Get();
    // The template belongs to an AdInitializer object, so unlike the other static ads this one
    // needs a live object with IconAdGO set.
    if (!facade || !facade->IconAdGO) {
        Warning("No AdInitializer with an IconAdGO in the scene; no icon ad shown");
        return;
    }
    // The last icon ad is removed first, so at most one made here is up at a time. The handle
    // gives null when that object is already gone, for example with its scene.
    if (engine::SceneObject* previous = state->iconAdObject.Get()) facade->GetRuntime().Destroy(previous);
    // Kept in the shared State and not in the facade object, so the next call finds it even when
    // another AdInitializer has taken over.
    state->iconAdObject = facade->GetScene().Instantiate(facade->IconAdGO);
    Info("Showing Icon Ads");
}

// ---- Rewarded videos ----

void AdInitializer::ShowUnityAdIncentivizedGetCoins() {
    if (!Rt()) return;
    Info("Trying To Show Unity Rewarded Ads ");
    UnityAdsHandler& unity = UnityAdsHandler::Instance();
    if (!unity.IsRewardedAdLoaded()) return;
    Info("Showing Unity Rewarded Ads ");
    // This call grants nothing itself; the coins come only when the network runs the callback,
    // which ends in PurchaseCoinsVideoPlay.
    unity.ShowRewardedAd(RewardCallback);
}

void AdInitializer::ShowAppLovinAdIncentivizedGetCoins() {
    if (!Rt()) return;
    AppLovinAdHander& appLovin = AppLovinAdHander::Instance();
    // With no video ready, nothing is shown and no coins are given.
    if (appLovin.IsRewardedAdReady()) appLovin.ShowRewardedAd(RewardCallback);
}

void AdInitializer::ShowVungleAdIncentivizedGetCoins() {
    if (!Rt()) return;
    Info("Trying To Show Vungle Rewarded Ads ");
    if (VungleAdHandler::HasCachedVideoAdIncentivized()) {
        Info("Showing Vungle Rewarded Ads ");
        VungleAdHandler::ShowVideoAdIncentivized(RewardCallback);
    } else {
        // Nothing is shown this time; the request lets a later press find a cached video.
        VungleAdHandler::LoadVideoAdIncentivized();
    }
}

bool AdInitializer::CanShowUnityAdIncentivized() {
    // The runtime test comes first and cuts the expression short, so Instance() is not reached
    // without a runtime. The query requests no ad, so it can be asked repeatedly.
    return Rt() && UnityAdsHandler::Instance().IsRewardedAdLoaded();
}

bool AdInitializer::CanShowAppLovinAdIncentivized() {
    return Rt() && AppLovinAdHander::Instance().IsRewardedAdReady();
}

bool AdInitializer::CanShowVungleAdIncentivized() {
    return Rt() && VungleAdHandler::HasCachedVideoAdIncentivized();
}

void AdInitializer::AdRewardGetCoins() {
    // The one entry for video rewards from all three networks, so they pay the same amount.
    PurchaseCoinsVideoPlay();
}

void AdInitializer::PurchaseCoinsVideoPlay() {
    AddToStored("TotalCoins", kVideoRewardCoins);
}

// ---- Grants ----

void AdInitializer::PurchaseCoinsOne() { AddToStored("TotalCoins", 20000); }
// Like the grants around it, adds its fixed amount on each call, so call it once per completed
// purchase. Totals stop at the largest int.
void AdInitializer::PurchaseCoinsTwo() { AddToStored("TotalCoins", 60000); }
void AdInitializer::PurchaseCoinsThree() { AddToStored("TotalCoins", 100000); }
void AdInitializer::PurchaseCoinsFour() { AddToStored("TotalCoins", 150000); }
void AdInitializer::PurchaseCoinsFive() { AddToStored("TotalCoins", 5000000); }
void AdInitializer::PurchaseDiamondsOne() { AddToStored("TotalDiamonds", 5); }
void AdInitializer::PurchaseDiamondsTwo() { AddToStored("TotalDiamonds", 10); }
void AdInitializer::PurchaseDiamondsThree() { AddToStored("TotalDiamonds", 20); }
void AdInitializer::PurchaseDiamondsFour() { AddToStored("TotalDiamonds", 40); }
void AdInitializer::PurchaseDiamondsFive() { AddToStored("TotalDiamonds", 100); }

void AdInitializer::UnlockAllLevels() {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    // Needs the count that InitializeSettings stores; without it the default 0 would be written as
    // the number of unlocked levels.
    rt->Store().SetInt("UnlockedLevelsCount", rt->Store().GetInt("TotalLevels", 0));
}

void AdInitializer::UnlockAllItems() {
    engine::Runtime* rt = Rt();
    // Written only when not yet set, so a repeated call leaves the store untouched.
    if (rt && rt->Store().GetInt("UnlockAll", 0) != 1) rt->Store().SetInt("UnlockAll", 1);
}

void AdInitializer::DisableAllAds() {
    engine::Runtime* rt = Rt();
    // A repeated call does nothing, not even hide the banners again.
    if (!rt || rt->Store().GetInt("RemoveAds", 0) == 1) return;
    // The flag stops interstitials from the next attempt on; a banner already on screen does not
    // look at it and has to be hidden here.
    rt->Store().SetInt("RemoveAds", 1);
    HideBannerView();
}

// ---- Links ----

void AdInitializer::MoreAppsButtonPress() {
    // The address belongs to the selected brand, so it depends on the brand file. An empty one is
    // handed to the platform as it is.
    if (AdFacadeState* facade = Facade()) OpenLink(facade->SelectedBrand().MoreAppURL_Android);
}

void AdInitializer::FBButtonClick() {
    if (AdFacadeState* facade = Facade()) OpenLink(facade->SelectedBrand().FB_URL);
}

void AdInitializer::TwitterButtonClick() {
    if (AdFacadeState* facade = Facade()) OpenLink(facade->SelectedBrand().Twitter_URL);
}

void AdInitializer::GPlusButtonClick() {
    if (AdFacadeState* facade = Facade()) OpenLink(facade->SelectedBrand().GPlus_URL);
}

void AdInitializer::YoutubeButtonClick() {
    AdFacadeState* facade = Facade();
    if (!facade) return;
    const std::string url = facade->SelectedBrand().Youtube_URL;
    Info("Opening Youtube " + url);
    OpenLink(url);
}

void AdInitializer::InstagramButtonClick() {
    AdFacadeState* facade = Facade();
    if (!facade) return;
    const std::string url = facade->SelectedBrand().Instagram_URL;
    Info("Opening Instagram " + url);
    OpenLink(url);
}

void AdInitializer::PrivacyPolicyButtonPress() {
    AdFacadeState* facade = Facade();
    if (!facade) return;
    // Comes from the dialogue settings in AdFacadeState, not from the brand, unlike the links
    // above.
    const std::string url = facade->PrivacyDialogueURL;
    Info("Opening URL " + url);
    OpenLink(url);
}

void AdInitializer::RateUsButtonPress() {
    engine::Runtime* rt = Rt();
    if (!rt) return;
    // Built from the package name in the local settings, so it works before the brand file has
    // arrived.
    const std::string url = std::string(kStoreDetailsAddress) + "?id=" + KIROSettings::Instance(*rt).ANDROID_PACKAGE;
    Info("Opening URL " + url);
    OpenLink(url);
}

void AdInitializer::ShowCBMoreApps() {
    if (!Rt()) return;
    Info("Showing Chartboost more apps");
    Chartboost::showMoreApps(CBLocation::Default);
}

void AdInitializer::DailyRewardButtonClick() {
    AdFacadeState* facade = Facade();
    if (!facade) return;
    // The handler is optional, as not every scene has a daily reward screen; calling it unset
    // would fail, so its absence is only logged.
    if (facade->OpenDailyRewardScreen)
        facade->OpenDailyRewardScreen();
    else
        Warning("No daily rewards handler in this scene; daily reward screen not opened");
}

// ---- Queries ----

std::string AdInitializer::GetbundleIdentifier() {
    // Like the two queries below, goes through the static getters of KIROSettings, so it needs no
    // AdInitializer object.
    return KIROSettings::getANDROID_PACKAGE();
}

std::string AdInitializer::GetproductName() {
    return KIROSettings::getNAME();
}

std::string AdInitializer::GetbundleVersion() {
    return KIROSettings::getBUNDLE_VERSION();
}

}  // namespace game
