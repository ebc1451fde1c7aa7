/*
 * Drives Vungle through static functions that fetch the publisher settings on each call and pass
 * the Android placements to the SDK. Initialize starts the SDK, hooks its events once and requests
 * the first ads. The only state kept between calls is in process state: whether the events are
 * hooked, and the reward callback that ShowVideoAdIncentivized leaves for the rewarded event to
 * pay.
 */
#include "game/ads/networks/VungleAdHandler.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "game/ads/settings/KIROSettings.h"
#include "packages/sdk/vungle/Vungle.h"

namespace game {

using sdk::vungle::Vungle;

namespace {

// Loading and the availability check share this size, so HasCachedBannerAd asks about the same
// kind of banner that was loaded.
constexpr auto kBannerSize = sdk::vungle::VungleBannerSize::VungleAdSizeBanner;
constexpr auto kBannerPosition = sdk::vungle::VungleBannerPosition::TopCenter;

KIROSettings& Settings() {
    return KIROSettings::Instance();
}

}  // namespace

// Throws when no game is running, so callers can use the reference without a null test.
engine::Runtime& VungleAdHandler::CurrentRuntime() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("VungleAdHandler needs a running game");
    return *runtime;
}

// Logs both platform ids for comparison, although the SDK calls here use only the Android one. It
// queries nothing itself; HasCachedVideoAd, LoadVideoAd and HasCachedBannerAd call it first.
void VungleAdHandler::LogCachedTest(const char* androidPlacement, const char* iosPlacement) {
    engine::Log& log = CurrentRuntime().GetLog();
    log.Info(std::string("Testing Cached Ad With Placement Reference Android ID: ") + androidPlacement);
    log.Info(std::string("Testing Cached Ad With Placement Reference iOS ID: ") + iosPlacement);
}

void VungleAdHandler::Initialize() {
    engine::Runtime& runtime = CurrentRuntime();
    engine::Log& log = runtime.GetLog();
    const KIROSettings& settings = Settings();
    log.Info("Register Vungle Android ID  With " + settings.VUNGLE_APP_ID_ANDROID);
    log.Info("Register Vungle iOS ID  With " + settings.VUNGLE_APP_ID_IOS);
    log.Info("Initializing Vungle With VUngle ID " + settings.VUNGLE_APP_ID_ANDROID);
    Vungle::init(settings.VUNGLE_APP_ID_ANDROID);

    State& state = runtime.Process<State>();
    // The += below adds handlers, so hooking twice would run each of them twice per event. The
    // flag guards only the hooking: init above and the loads below run on every call.
    if (!state.listening) {
        state.listening = true;
        // These handlers hold the log by reference, so it must stay alive for as long as Vungle
        // can raise events.
        Vungle::onAdStartedEvent() += [&log](std::string placement) {
            log.Info("Ad " + placement + " is starting!  Pause your game  animation or sound here.");
        };
        Vungle::adPlayableEvent() += [&log](std::string placement, bool playable) {
            log.Info("Ad's playable state has been changed! placementID " + placement + ". Now: " +
                     (playable ? "True" : "False"));
        };
        Vungle::onInitializeEvent() += [&log] { log.Info("SDK initialized"); };
        Vungle::onAdClickEvent() += [&log](std::string placement) { log.Info("onClick - Log: " + placement); };
        // The state is captured by reference and read when the event arrives, so a callback stored
        // long after this registration is still found. The placement is only logged and does not
        // decide whether the reward is paid.
        Vungle::onAdRewardedEvent() += [&log, &state](std::string placement) {
            // Forgotten before paying, so a repeated report pays nothing.
            OnSuccessfullRewardedAd callback = std::move(state.rewardAdCallBack);
            // Emptied explicitly because a moved-from std::function has an unspecified value. As
            // the local copy is the one called, the callback may store a new one for another show.
            state.rewardAdCallBack = nullptr;
            if (callback) callback();
            log.Info("onAdRewardedEvent - Log: " + placement);
        };
        Vungle::onAdEndEvent() += [&log](std::string placement) { log.Info("onAdEnd - Log: " + placement); };
    }
    Vungle::loadAd(settings.VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID);
    Vungle::loadBanner(settings.VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID, kBannerSize, kBannerPosition);
    Vungle::loadAd(settings.VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID);
}

bool VungleAdHandler::HasCachedVideoAd() {
    const KIROSettings& settings = Settings();
    LogCachedTest(settings.VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID.c_str(),
                  settings.VUNGLE_PLACEMENT_REFERENCE_ID_IOS.c_str());
    // Asks the SDK each time; no loaded flag is kept here, unlike in the Unity adapter.
    return Vungle::isAdvertAvailable(settings.VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID);
}

void VungleAdHandler::LoadVideoAd() {
    const KIROSettings& settings = Settings();
    LogCachedTest(settings.VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID.c_str(),
                  settings.VUNGLE_PLACEMENT_REFERENCE_ID_IOS.c_str());
    Vungle::loadAd(settings.VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID);
}

void VungleAdHandler::ShowVideoAd() {
    Vungle::playAd(Settings().VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID);
}

bool VungleAdHandler::HasCachedVideoAdIncentivized() {
    return Vungle::isAdvertAvailable(Settings().VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID);
}

void VungleAdHandler::LoadVideoAdIncentivized() {
    Vungle::loadAd(Settings().VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID);
}

void VungleAdHandler::ShowVideoAdIncentivized(OnSuccessfullRewardedAd callback) {
    // Fetched before playAd, so that without a running game this throws before an ad starts whose
    // callback could not be kept.
    engine::Runtime& runtime = CurrentRuntime();
    Vungle::playAd(Settings().VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID);
    // The reward report comes in a later frame, so keeping the callback after the call is in time.
    runtime.Process<State>().rewardAdCallBack = std::move(callback);
}

bool VungleAdHandler::HasCachedBannerAd() {
    const KIROSettings& settings = Settings();
    LogCachedTest(settings.VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID.c_str(),
                  settings.VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS.c_str());
    // The banner query needs the size as well as the placement, unlike the two video queries.
    return Vungle::isAdvertAvailable(settings.VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID, kBannerSize);
}

void VungleAdHandler::LoadBannerAd() {
    Vungle::loadBanner(Settings().VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID, kBannerSize, kBannerPosition);
}

void VungleAdHandler::ShowBannerAd() {
    // No size or position is passed here; both were given when the banner was loaded.
    Vungle::showBanner(Settings().VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID);
}

void VungleAdHandler::HideBannerAd() {
    Vungle::closeBanner(Settings().VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID);
}

}  // namespace game
