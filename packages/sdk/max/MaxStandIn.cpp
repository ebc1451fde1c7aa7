/*
 * Simulates the MAX SDK in one runtime: the host draws outcomes and delays, and results reach the
 * callback lists from tasks posted to that host, not from inside the public call. A full-screen
 * unit goes from Idle through Loading to Ready, and Show puts it back to Idle. A banner stays
 * Ready once filled, and RefreshBannerView brings the screen in line after a change to it. Load is
 * refused until InitializeSdk has succeeded, while banners may be created earlier and wait for it.
 */
#include "packages/sdk/max/MaxStandIn.h"

#include <sstream>
#include <utility>

#include "engine/core/Runtime.h"
#include "packages/sdk/core/SdkHost.h"

namespace sdk::max {

namespace {

constexpr const char* kPrefix = "[MAX stand-in] ";

// Names the public call for log lines. Banner would fall into the default, so pass full-screen
// kinds only; the same holds for ShowCall.
const char* LoadCall(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "LoadRewardedAd";
        case AdKind::RewardedInterstitial:
            return "LoadRewardedInterstitialAd";
        default:
            return "LoadInterstitial";
    }
}

const char* ShowCall(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "ShowRewardedAd";
        case AdKind::RewardedInterstitial:
            return "ShowRewardedInterstitialAd";
        default:
            return "ShowInterstitial";
    }
}

const char* KindText(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "rewarded ad";
        case AdKind::RewardedInterstitial:
            return "rewarded interstitial";
        case AdKind::Banner:
            return "banner";
        default:
            return "interstitial";
    }
}

const char* AdFormatOf(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return "REWARDED";
        case AdKind::RewardedInterstitial:
            return "REWARDED_INTER";
        case AdKind::Banner:
            return "BANNER";
        default:
            return "INTER";
    }
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Call this only for a load that did not fill: whatever is not NetworkError comes out as NoFill,
// Filled included.
ErrorInfo LoadError(SdkHost::LoadResult result) {
    if (result == SdkHost::LoadResult::NetworkError) return {ErrorCode::NetworkError, "Network error"};
    return {ErrorCode::NoFill, "No fill"};
}

}  // namespace

// Keeps references to the runtime's host and log, so both must outlive this object.
MaxStandIn::MaxStandIn(engine::Runtime& runtime) : host_(SdkHost::Of(runtime)), log_(runtime.GetLog()) {}

MaxStandIn& MaxStandIn::Current(std::string_view call) {
    return SdkHost::CurrentRuntime(call).Process<MaxStandIn>();
}

void MaxStandIn::Info(const std::string& message) const {
    log_.Info(kPrefix + message);
}
void MaxStandIn::Warn(const std::string& message) const {
    log_.Warning(kPrefix + message);
}

void MaxStandIn::SetSdkKey(std::string key) {
    // An empty key is warned about but still stored, so it replaces an earlier one.
    if (key.empty()) Warn("SetSdkKey with an empty key; InitializeSdk will fail");
    sdkKey_ = std::move(key);
}

void MaxStandIn::InitializeSdk() {
    if (initState_ == InitState::Initializing) {
        Info("InitializeSdk: already initializing");
        return;
    }
    // A failed start is Done with initSucceeded_ false, so it passes both guards and the call
    // starts over.
    if (IsInitialized()) {
        Info("InitializeSdk: already initialized");
        return;
    }
    if (sdkKey_.empty()) Warn("InitializeSdk without an SDK key (SetSdkKey); initialization will fail");
    auto draw = host_.DrawInit(kNetwork);
    // The outcome is settled here, before the latency runs; the posted task only applies it.
    bool succeeds = !sdkKey_.empty() && !draw.failed;
    initState_ = InitState::Initializing;
    Info("InitializeSdk");
    host_.Post(draw.latency, [this, succeeds] {
        // The state is set before the handlers run, so one that calls Load right away is accepted.
        initState_ = InitState::Done;
        initSucceeded_ = succeeds;
        // LoadBanner finds the unit already in banners_ and only posts work, so the map does not
        // change while this loop walks it.
        if (succeeds) {
            Info("SDK initialized");
            // Banners created before the SDK was up load now, as the real SDK queues them.
            for (auto& [unit, banner] : banners_)
                if (banner.phase == Phase::Idle) LoadBanner(unit);
        } else {
            Warn("SDK initialization failed");
        }
        // Sent on failure as well, so handlers must look at IsSuccessfullyInitialized.
        onSdkInitialized_.Invoke(SdkConfiguration{succeeds});
    });
}

// Reuses the const overload so the choice of map is written once. Casting const away is well
// defined here because this overload runs on a non-const object.
std::map<std::string, MaxStandIn::Unit>& MaxStandIn::UnitsOf(AdKind kind) {
    return const_cast<std::map<std::string, Unit>&>(std::as_const(*this).UnitsOf(kind));
}

// Banners live in banners_, not here; AdKind::Banner would silently get the interstitial map.
const std::map<std::string, MaxStandIn::Unit>& MaxStandIn::UnitsOf(AdKind kind) const {
    switch (kind) {
        case AdKind::Rewarded:
            return rewardeds_;
        case AdKind::RewardedInterstitial:
            return rewardedInterstitials_;
        default:
            return interstitials_;
    }
}

// The rewarded structs derive from FullScreenAdCallbacks, so the base reference reaches their
// shared load, display, click and hidden lists. The reward list needs RewardedCallbacksOf.
FullScreenAdCallbacks& MaxStandIn::CallbacksOf(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded:
            return rewarded_;
        case AdKind::RewardedInterstitial:
            return rewardedInterstitial_;
        default:
            return interstitial_;
    }
}

// Null means the kind pays no reward, which Show uses to leave out the skip draw and the reward.
RewardedAdCallbacks* MaxStandIn::RewardedCallbacksOf(AdKind kind) {
    if (kind == AdKind::Rewarded) return &rewarded_;
    if (kind == AdKind::RewardedInterstitial) return &rewardedInterstitial_;
    return nullptr;
}

AdInfo MaxStandIn::MakeInfo(AdKind kind, const std::string& unit, const std::string& placement) {
    AdInfo info;
    info.AdUnitIdentifier = unit;
    info.AdFormat = AdFormatOf(kind);
    info.NetworkName = "AppLovin";
    info.Placement = placement;
    info.CreativeIdentifier = "stand-in-" + std::to_string(++creatives_);
    return info;
}

// Reports a Load that was refused before it began, and changes no unit's phase. The task copies
// the unit and the error because the caller's references may be gone when it runs.
void MaxStandIn::PostLoadFailed(AdKind kind, const std::string& unit, ErrorInfo error) {
    // After the shortest load time, so an adapter that reloads on every failure does not spin.
    host_.Post(host_.Fill(kNetwork).loadLatencyMin, [this, kind, unit, error] {
        Info(std::string(KindText(kind)) + " " + Quoted(unit) +
             " failed to load: " + ErrorCodeName(error.Code) + " - " + error.Message);
        CallbacksOf(kind).OnAdLoadFailedEvent.Invoke(unit, error);
    });
}

// A delay of 0.0 still goes through the host's queue, so the handler does not run inside Show.
void MaxStandIn::PostDisplayFailed(AdKind kind, const std::string& unit, ErrorInfo error, AdInfo info) {
    host_.Post(0.0, [this, kind, unit, error, info] {
        Info(std::string(KindText(kind)) + " " + Quoted(unit) +
             " failed to display: " + ErrorCodeName(error.Code) + " - " + error.Message);
        CallbacksOf(kind).OnAdDisplayFailedEvent.Invoke(unit, error, info);
    });
}

// Refused calls return before UnitsOf(kind)[unit], so they leave no entry behind. An accepted call
// marks the unit Loading, draws the result at once and applies it after the drawn latency.
void MaxStandIn::Load(AdKind kind, const std::string& unit) {
    std::string call = std::string(LoadCall(kind)) + "(" + Quoted(unit) + ")";
    if (unit.empty()) {
        Warn(call + ": the ad unit id is empty");
        PostLoadFailed(kind, unit, {ErrorCode::Unspecified, "Ad unit id is empty"});
        return;
    }
    if (!IsInitialized()) {
        Warn(call + " before the SDK is initialized");
        PostLoadFailed(kind, unit, {ErrorCode::Unspecified, "SDK is not initialized"});
        return;
    }
    Unit& entry = UnitsOf(kind)[unit];
    // A repeated call gets no report of its own; the load in progress will send one.
    if (entry.phase == Phase::Loading) {
        Info(call + ": already loading");
        return;
    }
    // No loaded report is sent again here, so a caller waiting for one should ask IsReady first.
    if (entry.phase == Phase::Ready) {
        Info(call + ": already loaded");
        return;
    }
    entry.phase = Phase::Loading;
    auto draw = host_.DrawLoad(kNetwork);
    Info(call);
    host_.Post(draw.latency, [this, kind, unit, result = draw.result] {
        // Full-screen entries are never erased, and Show refuses a unit that is Loading, so this
        // is still the entry that Load marked.
        Unit& loaded = UnitsOf(kind)[unit];
        if (result == SdkHost::LoadResult::Filled) {
            loaded.phase = Phase::Ready;
            loaded.info = MakeInfo(kind, unit, "");
            Info(std::string(KindText(kind)) + " " + Quoted(unit) + " loaded");
            CallbacksOf(kind).OnAdLoadedEvent.Invoke(unit, loaded.info);
        } else {
            // Back to Idle before the report, so a handler may call Load again at once.
            loaded.phase = Phase::Idle;
            ErrorInfo error = LoadError(result);
            Info(std::string(KindText(kind)) + " " + Quoted(unit) +
                 " failed to load: " + ErrorCodeName(error.Code) + " - " + error.Message);
            CallbacksOf(kind).OnAdLoadFailedEvent.Invoke(unit, error);
        }
    });
}

bool MaxStandIn::IsReady(AdKind kind, const std::string& unit) const {
    const auto& units = UnitsOf(kind);
    // Uses find rather than [], so asking about an unknown unit does not add it.
    auto it = units.find(unit);
    return it != units.end() && it->second.phase == Phase::Ready;
}

// The order of the steps matters: readiness first, then whether the screen is free, then the ad is
// used up, and only then are display failure and skipping drawn.
void MaxStandIn::Show(AdKind kind, const std::string& unit, const std::string& placement) {
    std::string call = std::string(ShowCall(kind)) + "(" + Quoted(unit) + ")";
    auto& units = UnitsOf(kind);
    auto it = units.find(unit);
    if (it == units.end() || it->second.phase != Phase::Ready) {
        Warn(call + ": not ready");
        // Filled in by hand rather than by MakeInfo, so no creative number is spent; network and
        // creative stay empty because no ad was loaded.
        AdInfo info;
        info.AdUnitIdentifier = unit;
        info.AdFormat = AdFormatOf(kind);
        info.Placement = placement;
        PostDisplayFailed(kind, unit, {ErrorCode::FullscreenAdNotReady, "Ad is not ready"}, info);
        return;
    }
    // Copied before the entry is reset below, since the later reports still need the loaded ad's
    // details.
    AdInfo shown = it->second.info;
    shown.Placement = placement;
    // Checked before the ad is used up, so this unit stays Ready and can be shown once the other
    // ad has ended.
    if (host_.ShowingFullScreenAd()) {
        Warn(call + ": another full-screen ad is showing");
        PostDisplayFailed(kind, unit, {ErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing"},
                          shown);
        return;
    }
    // A shown ad is used up, whether it displays or not: the game loads the next one.
    it->second = Unit{};
    if (host_.DrawDisplayFailure(kNetwork)) {
        Info(call + ": simulated display failure");
        PostDisplayFailed(kind, unit, {ErrorCode::AdDisplayFailed, "Simulated display failure"}, shown);
        return;
    }
    RewardedAdCallbacks* rewarded = RewardedCallbacksOf(kind);
    // The && keeps interstitials from drawing a skip. The rewarded pointer leads to a member, so
    // the tasks may hold it as long as this object lives.
    bool skipped = rewarded && host_.DrawSkip(kNetwork);
    const NetworkFill& fill = host_.Fill(kNetwork);

    FullScreenAd ad;
    ad.network = kDisplayName;
    ad.unit = unit;
    ad.kind = kind;
    ad.durationSeconds = fill.showDuration;
    ad.onClick = [this, kind, unit, shown] {
        host_.Post(0.0, [this, kind, unit, shown] {
            Info(std::string(KindText(kind)) + " " + Quoted(unit) + " clicked");
            CallbacksOf(kind).OnAdClickedEvent.Invoke(unit, shown);
        });
    };
    ad.onEnd = [this, kind, unit, shown, skipped, rewarded](bool closedEarly) {
        // With skipped and closedEarly both false, a rewarded ad posts its reward and then hidden.
        // If either is true, only hidden is posted and the log adds "(closed early)". An
        // interstitial has a null rewarded pointer and posts just hidden.
        if (rewarded && !skipped && !closedEarly) {
            // Label and amount are read when the ad ends, not when it starts.
            Reward reward{host_.Fill(kNetwork).rewardLabel, host_.Fill(kNetwork).rewardAmount};
            host_.Post(0.0, [this, unit, shown, reward, rewarded] {
                Info("reward " + std::to_string(reward.Amount) + " " + reward.Label + " for " + Quoted(unit));
                rewarded->OnAdReceivedRewardEvent.Invoke(unit, reward, shown);
            });
        }
        host_.Post(0.0, [this, kind, unit, shown, closedEarly, skipped] {
            Info(std::string(KindText(kind)) + " " + Quoted(unit) + " hidden" +
                 (closedEarly || skipped ? " (closed early)" : ""));
            CallbacksOf(kind).OnAdHiddenEvent.Invoke(unit, shown);
        });
    };
    // ad is moved from here, so the log line below takes the duration from fill.
    host_.BeginFullScreenAd(std::move(ad));
    std::ostringstream line;
    line << call << ": showing for " << fill.showDuration << " s"
         << (skipped ? ", the player will skip it" : "");
    Info(line.str());
    host_.Post(0.0, [this, kind, unit, shown] {
        Info(std::string(KindText(kind)) + " " + Quoted(unit) + " displayed");
        CallbacksOf(kind).OnAdDisplayedEvent.Invoke(unit, shown);
    });
}

void MaxStandIn::CreateBanner(const std::string& unit, BannerPosition position) {
    std::string call = "CreateBanner(" + Quoted(unit) + ", " + BannerPositionName(position) + ")";
    if (unit.empty()) {
        Warn(call + ": the ad unit id is empty");
        // Posts to banner_ directly because CallbacksOf has no banner case and would pick the
        // interstitial lists.
        host_.Post(host_.Fill(kNetwork).loadLatencyMin, [this, unit] {
            banner_.OnAdLoadFailedEvent.Invoke(unit,
                                               ErrorInfo{ErrorCode::Unspecified, "Ad unit id is empty"});
        });
        return;
    }
    auto it = banners_.find(unit);
    // Only the position changes: the load state, the show request and the generation are kept, and
    // no new load starts.
    if (it != banners_.end()) {
        Info(call + ": already created; moved");
        it->second.position = position;
        RefreshBannerView(unit);
        return;
    }
    Banner& banner = banners_[unit];
    banner.position = position;
    // The counter is shared by all banners and never goes back. If a unit is created with
    // generation 1, destroyed and created again with 2, a load result still carrying 1 no longer
    // matches and is dropped.
    banner.generation = ++bannerGenerations_;
    Info(call);
    // Without the SDK the banner stays Idle, which is the phase the start-up task looks for when
    // it loads waiting banners.
    if (IsInitialized())
        LoadBanner(unit);
    else
        Info(call + ": loads once the SDK is initialized");
}

// The unit must already be in banners_; otherwise [] would add a banner with generation 0 that
// nobody created.
void MaxStandIn::LoadBanner(const std::string& unit) {
    Banner& banner = banners_[unit];
    banner.phase = Phase::Loading;
    auto draw = host_.DrawLoad(kNetwork);
    host_.Post(draw.latency, [this, unit, generation = banner.generation, result = draw.result] {
        auto it = banners_.find(unit);
        // The banner was destroyed, or destroyed and created again, while this load was under way.
        if (it == banners_.end() || it->second.generation != generation) return;
        Banner& loaded = it->second;
        if (result == SdkHost::LoadResult::Filled) {
            loaded.phase = Phase::Ready;
            loaded.info = MakeInfo(AdKind::Banner, unit, "");
            Info("banner " + Quoted(unit) + " loaded");
            // RefreshBannerView reads phase and info, so both are set first. A banner already
            // asked for is therefore handed to the host before the loaded handlers run.
            RefreshBannerView(unit);
            banner_.OnAdLoadedEvent.Invoke(unit, loaded.info);
            return;
        }
        loaded.phase = Phase::Idle;
        ErrorInfo error = LoadError(result);
        double retry = host_.Fill(kNetwork).bannerRetry;
        std::ostringstream line;
        line << "banner " << Quoted(unit) << " failed to load: " << ErrorCodeName(error.Code) << " - "
             << error.Message << "; retrying in " << retry << " s";
        Info(line.str());
        RefreshBannerView(unit);
        // Retries have no limit: each failed load queues the next until one fills or the banner is
        // destroyed. The generation check stops a retry from an old banner from starting a load on
        // its successor.
        host_.Post(retry, [this, unit, generation] {
            auto again = banners_.find(unit);
            if (again != banners_.end() && again->second.generation == generation &&
                again->second.phase == Phase::Idle)
                LoadBanner(unit);
        });
        banner_.OnAdLoadFailedEvent.Invoke(unit, error);
    });
}

// The one place that decides whether a banner is on screen: it must exist, be asked for and be
// Ready. ShowBanner during a load sets only the request and ends in RemoveBanner here; when the
// load fills, the next refresh shows it. The host must accept RemoveBanner for a banner it is not
// showing.
void MaxStandIn::RefreshBannerView(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end() || !it->second.showRequested || it->second.phase != Phase::Ready) {
        host_.RemoveBanner(kDisplayName, unit);
        return;
    }
    const Banner& banner = it->second;
    // The view is built from the banner's present values, so a change of position or colour needs
    // another refresh to reach the screen.
    BannerView view{kDisplayName, unit, BannerPositionName(banner.position), banner.background};
    host_.ShowBanner(view, [this, unit, info = banner.info] {
        host_.Post(0.0, [this, unit, info] {
            Info("banner " + Quoted(unit) + " clicked");
            banner_.OnAdClickedEvent.Invoke(unit, info);
        });
    });
}

void MaxStandIn::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) {
        Warn("SetBannerBackgroundColor(" + Quoted(unit) + "): no banner created for this unit");
        return;
    }
    // Kept in the entry, so a colour set before the load finishes is used when the banner appears.
    it->second.background = color;
    RefreshBannerView(unit);
}

void MaxStandIn::ShowBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) {
        Warn("ShowBanner(" + Quoted(unit) + "): no banner created for this unit; call CreateBanner first");
        return;
    }
    // The request outlives failed loads and retries until HideBanner or DestroyBanner.
    it->second.showRequested = true;
    Info("ShowBanner(" + Quoted(unit) + ")" +
         (it->second.phase == Phase::Ready ? "" : ": appears once loaded"));
    RefreshBannerView(unit);
}

void MaxStandIn::HideBanner(const std::string& unit) {
    auto it = banners_.find(unit);
    if (it == banners_.end()) {
        Warn("HideBanner(" + Quoted(unit) + "): no banner created for this unit");
        return;
    }
    // The loaded ad is kept, so a later ShowBanner brings it back without another load.
    it->second.showRequested = false;
    Info("HideBanner(" + Quoted(unit) + ")");
    RefreshBannerView(unit);
}

void MaxStandIn::DestroyBanner(const std::string& unit) {
    // Erasing the entry is also what cancels pending loads and retries, which find no unit or a
    // newer generation.
    if (banners_.erase(unit) == 0) {
        Warn("DestroyBanner(" + Quoted(unit) + "): no banner created for this unit");
        return;
    }
    Info("DestroyBanner(" + Quoted(unit) + ")");
    host_.RemoveBanner(kDisplayName, unit);
}

void MaxStandIn::ShowMediationDebugger() {
    // Success is tested first because a failed start is Done too.
    const char* state = IsInitialized()                         ? "initialized"
                        : initState_ == InitState::Initializing ? "initializing"
                        : initState_ == InitState::Done         ? "initialization failed"
                                                                : "not initialized";
    // Logs only whether a key is present, not the key itself.
    Info(std::string("Mediation debugger: SDK ") + state + ", SDK key " +
         (sdkKey_.empty() ? "missing" : "set"));
    auto phaseText = [](Phase phase) {
        return phase == Phase::Ready ? "ready" : phase == Phase::Loading ? "loading" : "not loaded";
    };
    // Banner is left out because UnitsOf would return the interstitials a second time.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial})
        for (const auto& [unit, entry] : UnitsOf(kind))
            Info(std::string("  ") + KindText(kind) + " " + Quoted(unit) + ": " + phaseText(entry.phase));
    // "shown" here means ShowBanner was called, so a banner still waiting for its ad reads
    // "loading, shown".
    for (const auto& [unit, banner] : banners_)
        Info("  banner " + Quoted(unit) + " at " + BannerPositionName(banner.position) + ": " +
             phaseText(banner.phase) + (banner.showRequested ? ", shown" : ", hidden"));
}

}  // namespace sdk::max
