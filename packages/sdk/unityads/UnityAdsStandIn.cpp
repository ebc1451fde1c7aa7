/*
 * Simulates the Unity Ads SDK: initialization, full-screen ads by placement and a single banner
 * slot, with latencies and outcomes drawn from SdkHost. A call checks its arguments, changes state
 * at once and posts a job to the host, which later logs the outcome and tells the listener.
 * Initialize has to succeed before loads and shows are accepted; a placement then goes from Idle
 * through Loading to Ready, and back to Idle when it is shown. The banner slot also carries a
 * generation number that tells whether a late report still counts. Posted jobs capture this and
 * raw listener pointers, so both must outlive them.
 */
#include "packages/sdk/unityads/UnityAdsStandIn.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Runtime.h"
#include "packages/sdk/core/SdkHost.h"

namespace sdk::unityads {

namespace {

constexpr const char* kPrefix = "[Unity Ads stand-in] ";

// The quotes keep an empty id visible in the log, as in Load("").
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

UnityAdsStandIn::UnityAdsStandIn(engine::Runtime& runtime)
    : host_(SdkHost::Of(runtime)), log_(runtime.GetLog()) {}

UnityAdsStandIn& UnityAdsStandIn::Current(std::string_view call) {
    return SdkHost::CurrentRuntime(call).Process<UnityAdsStandIn>();
}

void UnityAdsStandIn::Info(const std::string& message) const {
    log_.Info(kPrefix + message);
}
void UnityAdsStandIn::Warn(const std::string& message) const {
    log_.Warning(kPrefix + message);
}

// The current state decides the outcome: started reports success again, starting joins the pending
// attempt, and anything else begins a new attempt if the game id is not empty.
void UnityAdsStandIn::Initialize(const std::string& gameId, bool testMode,
                                 IUnityAdsInitializationListener* listener) {
    std::string call = "Initialize(" + Quoted(gameId) + ", test mode " + (testMode ? "on" : "off") + ")";
    // A failed start leaves InitState::Done with initSucceeded_ false, so IsInitialized() is false
    // and the call goes on to a new attempt.
    if (IsInitialized()) {
        Info(call + ": already initialized");
        host_.Post(0.0, [listener] {
            if (listener) listener->OnInitializationComplete();
        });
        return;
    }
    // The game id and test mode of this call are ignored. A listener that is already waiting is
    // not added twice, so it gets one report.
    if (initState_ == InitState::Initializing) {
        Info(call + ": already initializing");
        if (listener &&
            std::find(initListeners_.begin(), initListeners_.end(), listener) == initListeners_.end())
            initListeners_.push_back(listener);
        return;
    }
    // initState_ stays as it was, so a later call with a proper id can still start.
    if (gameId.empty()) {
        Warn(call + ": the game id is empty");
        host_.Post(0.0, [this, listener] {
            Info("initialization failed: INVALID_ARGUMENT - Game ID is empty");
            if (listener)
                listener->OnInitializationFailed(UnityAdsInitializationError::INVALID_ARGUMENT,
                                                 "Game ID is empty");
        });
        return;
    }
    gameId_ = gameId;
    testMode_ = testMode;
    initState_ = InitState::Initializing;
    initListeners_.clear();
    if (listener) initListeners_.push_back(listener);
    // Latency and outcome are fixed here, at the call; the posted job only carries them out.
    auto draw = host_.DrawInit(kNetwork);
    Info(call);
    host_.Post(draw.latency, [this, failed = draw.failed] {
        // The state is final before a listener runs, so one that calls Load from
        // OnInitializationComplete passes the IsInitialized() check.
        initState_ = InitState::Done;
        initSucceeded_ = !failed;
        // The list is taken out of the member first: a listener that calls Initialize again after
        // a failure changes initListeners_, which would break a loop running over it. The clear()
        // is there because a moved-from vector has no guaranteed contents.
        auto listeners = std::move(initListeners_);
        initListeners_.clear();
        if (failed) {
            Warn("initialization failed: INTERNAL_ERROR - Simulated initialization failure");
            // No null check is needed in these loops, as null listeners are not put in the list.
            for (auto* l : listeners)
                l->OnInitializationFailed(UnityAdsInitializationError::INTERNAL_ERROR,
                                          "Simulated initialization failure");
            return;
        }
        Info("initialization complete");
        for (auto* l : listeners) l->OnInitializationComplete();
    });
}

// Reports a load that was refused before it began, without touching the placement's phase or its
// waiting listeners. The id and message are captured by value because the caller's strings may be
// gone when the job runs.
void UnityAdsStandIn::PostLoadFailed(const std::string& placementId, IUnityAdsLoadListener* listener,
                                     UnityAdsLoadError error, std::string message) {
    // After the shortest load time, so a caller that reloads on every failure does not spin.
    host_.Post(host_.Fill(kNetwork).loadLatencyMin, [this, placementId, listener, error, message] {
        Info(Quoted(placementId) + " failed to load: " + LoadErrorName(error) + " - " + message);
        if (listener) listener->OnUnityAdsFailedToLoad(placementId, error, message);
    });
}

// Keeps at most one load in flight for each placement. Calls made while it is Loading share that
// load's result, and calls on a Ready placement report success without a new draw.
void UnityAdsStandIn::Load(const std::string& placementId, IUnityAdsLoadListener* listener) {
    std::string call = "Load(" + Quoted(placementId) + ")";
    if (!IsInitialized()) {
        Warn(call + " before initialization completed");
        PostLoadFailed(placementId, listener, UnityAdsLoadError::INITIALIZE_FAILED,
                       "Unity Ads is not initialized");
        return;
    }
    if (placementId.empty()) {
        Warn(call + ": the placement id is empty");
        PostLoadFailed(placementId, listener, UnityAdsLoadError::INVALID_ARGUMENT, "Placement ID is empty");
        return;
    }
    // Creates an Idle entry for a new id. The empty id was turned away above, so it cannot become
    // Ready, and Show answers it with NOT_READY.
    Placement& placement = placements_[placementId];
    if (placement.phase == Phase::Ready) {
        Info(call + ": already loaded");
        host_.Post(0.0, [placementId, listener] {
            if (listener) listener->OnUnityAdsAdLoaded(placementId);
        });
        return;
    }
    // Each listener is kept once: two Load calls with the same listener during one load give it
    // one report, while two different listeners both hear.
    if (listener && std::find(placement.listeners.begin(), placement.listeners.end(), listener) ==
                        placement.listeners.end())
        placement.listeners.push_back(listener);
    if (placement.phase == Phase::Loading) {
        Info(call + ": already loading");
        return;
    }
    placement.phase = Phase::Loading;
    auto draw = host_.DrawLoad(kNetwork);
    Info(call);
    host_.Post(draw.latency, [this, placementId, result = draw.result] {
        Placement& loaded = placements_[placementId];
        // Moved out before the calls below, since a listener that loads again appends to this
        // placement's list while the loop is running.
        auto listeners = std::move(loaded.listeners);
        loaded.listeners.clear();
        if (result == SdkHost::LoadResult::Filled) {
            // Set before the listeners are told, so that one may call Show from its callback and
            // find the ad loaded.
            loaded.phase = Phase::Ready;
            Info(Quoted(placementId) + " loaded");
            for (auto* l : listeners) l->OnUnityAdsAdLoaded(placementId);
            return;
        }
        // Back to Idle first, so a listener that retries inside its callback starts a fresh load
        // instead of joining this finished one.
        loaded.phase = Phase::Idle;
        bool noFill = result == SdkHost::LoadResult::NoFill;
        // A result that is neither Filled nor NoFill is reported as TIMEOUT.
        auto error = noFill ? UnityAdsLoadError::NO_FILL : UnityAdsLoadError::TIMEOUT;
        std::string message = noFill ? "No fill for placement " + placementId : "Network timeout";
        Info(Quoted(placementId) + " failed to load: " + LoadErrorName(error) + " - " + message);
        for (auto* l : listeners) l->OnUnityAdsFailedToLoad(placementId, error, message);
    });
}

// Uses find, so asking about an unknown placement adds no entry and gives false.
bool UnityAdsStandIn::IsLoaded(const std::string& placementId) const {
    auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.phase == Phase::Ready;
}

// Shared by the refusals and the simulated playback failure in Show; the listener then gets this
// one report, with no start or complete.
void UnityAdsStandIn::PostShowFailure(const std::string& placementId, IUnityAdsShowListener* listener,
                                      UnityAdsShowError error, std::string message) {
    host_.Post(0.0, [this, placementId, listener, error, message] {
        Info(Quoted(placementId) + " failed to show: " + ShowErrorName(error) + " - " + message);
        if (listener) listener->OnUnityAdsShowFailure(placementId, error, message);
    });
}

// The checks run from the general to the particular: initialized, loaded, screen free. The first
// that fails decides the error code, so an unloaded placement gives NOT_READY even while another
// ad is showing.
void UnityAdsStandIn::Show(const std::string& placementId, IUnityAdsShowListener* listener) {
    std::string call = "Show(" + Quoted(placementId) + ")";
    if (!IsInitialized()) {
        Warn(call + " before initialization completed");
        PostShowFailure(placementId, listener, UnityAdsShowError::NOT_INITIALIZED,
                        "Unity Ads is not initialized");
        return;
    }
    if (!IsLoaded(placementId)) {
        Warn(call + ": not loaded");
        PostShowFailure(placementId, listener, UnityAdsShowError::NOT_READY,
                        "Placement " + placementId + " is not ready");
        return;
    }
    // Tested before the ad is used up, so a placement refused here stays Ready and can be shown
    // later.
    if (host_.ShowingFullScreenAd()) {
        Warn(call + ": another full-screen ad is showing");
        PostShowFailure(placementId, listener, UnityAdsShowError::ALREADY_SHOWING,
                        "An ad is already showing");
        return;
    }
    // A shown ad is used up, whether it plays or not: the game loads the next one.
    placements_[placementId].phase = Phase::Idle;
    if (host_.DrawDisplayFailure(kNetwork)) {
        Info(call + ": simulated display failure");
        PostShowFailure(placementId, listener, UnityAdsShowError::VIDEO_PLAYER_ERROR,
                        "Simulated video player error");
        return;
    }
    const NetworkFill& fill = host_.Fill(kNetwork);
    bool rewarded = fill.IsRewardedUnit(placementId);
    // The && means an interstitial makes no skip draw at all; it ends as SKIPPED only when it is
    // closed early.
    bool skipped = rewarded && host_.DrawSkip(kNetwork);

    FullScreenAd ad;
    ad.network = kDisplayName;
    ad.unit = placementId;
    ad.kind = rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    ad.durationSeconds = fill.showDuration;
    // The host's click and end callbacks only post; the listener is called from the posted job,
    // not from inside the host's own callback.
    ad.onClick = [this, placementId, listener] {
        host_.Post(0.0, [this, placementId, listener] {
            Info(Quoted(placementId) + " clicked");
            if (listener) listener->OnUnityAdsShowClick(placementId);
        });
    };
    // skipped was decided when the ad began, closedEarly comes with its end. Either one gives
    // SKIPPED: skipped true with closedEarly false is still SKIPPED, and only false with false
    // gives COMPLETED.
    ad.onEnd = [this, placementId, listener, skipped](bool closedEarly) {
        auto state = skipped || closedEarly ? UnityAdsShowCompletionState::SKIPPED
                                            : UnityAdsShowCompletionState::COMPLETED;
        host_.Post(0.0, [this, placementId, listener, state] {
            Info(Quoted(placementId) + " show complete: " + CompletionStateName(state));
            if (listener) listener->OnUnityAdsShowComplete(placementId, state);
        });
    };
    host_.BeginFullScreenAd(std::move(ad));
    std::ostringstream line;
    line << call << ": showing for " << fill.showDuration << " s"
         << (skipped ? ", the player will skip it" : "");
    Info(line.str());
    host_.Post(0.0, [this, placementId, listener] {
        Info(Quoted(placementId) + " show started");
        if (listener) listener->OnUnityAdsShowStart(placementId);
    });
}

// The position is remembered even with no banner up and is used the next time one is put on
// screen; a banner already showing is handed to the host again with the new position.
void UnityAdsStandIn::SetBannerPosition(BannerPosition position) {
    banner_.position = position;
    Info(std::string("Banner.SetPosition(") + BannerPositionName(position) + ")");
    if (banner_.shown) PutBannerOnScreen();
}

void UnityAdsStandIn::LoadBanner(const std::string& placementId, BannerLoadOptions options) {
    std::string call = "Banner.Load(" + Quoted(placementId) + ")";
    // Takes the options by value so that the error callback stays alive until the posted job runs.
    // The banner slot is left alone: a refused load does not disturb a banner that is loaded or
    // showing.
    auto fail = [this](BannerLoadOptions failed, std::string message) {
        host_.Post(host_.Fill(kNetwork).loadLatencyMin, [this, failed, message] {
            Info("banner error: " + message);
            if (failed.errorCallback) failed.errorCallback(message);
        });
    };
    if (!IsInitialized()) {
        Warn(call + " before initialization completed");
        fail(std::move(options), "Unity Ads is not initialized");
        return;
    }
    if (placementId.empty()) {
        Warn(call + ": the placement id is empty");
        fail(std::move(options), "Placement ID is empty");
        return;
    }
    Info(call);
    StartBannerLoad(placementId, std::move(options));
}

// Starts a load in the single slot, replacing whatever it held. Callers have already checked the
// initialization and the id.
void UnityAdsStandIn::StartBannerLoad(const std::string& placementId, BannerLoadOptions options) {
    // A banner of another placement is taken down before the slot's placement is overwritten,
    // because HideBanner removes it by that name. A banner of the same placement stays up while it
    // reloads.
    if (banner_.shown && banner_.placement != placementId) HideBanner(true);
    banner_.placement = placementId;
    banner_.phase = Phase::Loading;
    banner_.loadOptions = std::move(options);
    uint64_t generation = ++banner_.generation;
    auto draw = host_.DrawLoad(kNetwork);
    host_.Post(draw.latency, [this, generation, result = draw.result] {
        if (banner_.generation != generation) return;
        // Copied, because a callback may start another load, which replaces banner_.loadOptions
        // while the callback is still running.
        auto options = banner_.loadOptions;
        if (result == SdkHost::LoadResult::Filled) {
            banner_.phase = Phase::Ready;
            Info("banner " + Quoted(banner_.placement) + " loaded");
            if (options.loadCallback) options.loadCallback();
            // The generation is compared again because loadCallback may have loaded another banner
            // or destroyed this one, and then it must not be put on screen.
            if (banner_.showWhenLoaded && banner_.generation == generation) {
                banner_.showWhenLoaded = false;
                banner_.shown = true;
                PutBannerOnScreen();
                Info("banner " + Quoted(banner_.placement) + " shown");
                if (banner_.showOptions.showCallback) banner_.showOptions.showCallback();
            }
            return;
        }
        // A failed load also cancels the waiting show and takes down a banner that had stayed up
        // during its own reload.
        banner_.phase = Phase::Idle;
        banner_.showWhenLoaded = false;
        if (banner_.shown) {
            banner_.shown = false;
            host_.RemoveBanner(kDisplayName, banner_.placement);
        }
        std::string message = result == SdkHost::LoadResult::NoFill
                                  ? "No fill for placement " + banner_.placement
                                  : "Network timeout";
        Info("banner error: " + message);
        if (options.errorCallback) options.errorCallback(message);
    });
}

// Hands the host a view of the current slot. The click job carries the generation of this moment,
// so a click that arrives after a new load or a destroy is dropped.
void UnityAdsStandIn::PutBannerOnScreen() {
    BannerView view{kDisplayName, banner_.placement, BannerPositionName(banner_.position), {}};
    host_.ShowBanner(view, [this, generation = banner_.generation] {
        host_.Post(0.0, [this, generation] {
            if (banner_.generation != generation) return;
            Info("banner " + Quoted(banner_.placement) + " clicked");
            if (banner_.showOptions.clickCallback) banner_.showOptions.clickCallback();
        });
    });
}

// Shows a Ready banner at once, or notes the wish and loads first. A refused call returns before
// showOptions is replaced, so the callbacks of an earlier Show stay in place.
void UnityAdsStandIn::ShowBanner(const std::string& placementId, BannerOptions options) {
    std::string call = "Banner.Show(" + Quoted(placementId) + ")";
    if (!IsInitialized()) {
        Warn(call + " before initialization completed; nothing shown");
        return;
    }
    if (placementId.empty()) {
        Warn(call + ": the placement id is empty; nothing shown");
        return;
    }
    banner_.showOptions = std::move(options);
    if (banner_.placement == placementId && banner_.phase == Phase::Ready) {
        if (banner_.shown) {
            Info(call + ": already shown");
            return;
        }
        banner_.shown = true;
        PutBannerOnScreen();
        Info(call);
        // Posted so that showCallback runs outside this call. A hide, destroy or new load before
        // then makes the check fail, and the callback is not run.
        host_.Post(0.0, [this, generation = banner_.generation] {
            if (banner_.generation != generation || !banner_.shown) return;
            if (banner_.showOptions.showCallback) banner_.showOptions.showCallback();
        });
        return;
    }
    Info(call + ": not loaded; loading it first");
    // A load already running for this placement is kept, along with the callbacks given to
    // Banner.Load. Otherwise a load with empty options starts.
    if (banner_.placement != placementId || banner_.phase != Phase::Loading)
        StartBannerLoad(placementId, BannerLoadOptions{});
    // Has to follow StartBannerLoad, which may call HideBanner and so clear this flag.
    banner_.showWhenLoaded = true;
}

// Cancels a waiting show in every case, but posts hideCallback only if a banner was on screen.
// Without destroy the phase is kept, so a Ready banner can be shown again without loading.
void UnityAdsStandIn::HideBanner(bool destroy) {
    Info(std::string("Banner.Hide(") + (destroy ? "destroy" : "keep") + ")");
    banner_.showWhenLoaded = false;
    if (banner_.shown) {
        banner_.shown = false;
        host_.RemoveBanner(kDisplayName, banner_.placement);
        // Placement and callback are copied into the job, so a Show or Load made before it runs
        // does not change what it reports.
        host_.Post(0.0, [this, placement = banner_.placement, hide = banner_.showOptions.hideCallback] {
            Info("banner " + Quoted(placement) + " hidden");
            if (hide) hide();
        });
    }
    // The new generation makes the report of a load still in flight return early, so it cannot
    // bring the destroyed banner back to Ready.
    if (destroy) {
        banner_.phase = Phase::Idle;
        ++banner_.generation;
    }
}

}  // namespace sdk::unityads
