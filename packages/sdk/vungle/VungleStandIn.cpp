#include "packages/sdk/vungle/VungleStandIn.h"

#include <sstream>

#include "engine/core/Runtime.h"
#include "packages/sdk/core/SdkHost.h"

namespace sdk::vungle {

namespace {

constexpr const char* kPrefix = "[Vungle stand-in] ";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Called only for loads that were not filled; anything other than a network error reads as no
// fill.
std::string LoadFailure(const std::string& placementId, SdkHost::LoadResult result) {
    if (result == SdkHost::LoadResult::NetworkError) return "Placement " + placementId + ": network error";
    return "Placement " + placementId + ": no fill";
}

}  // namespace

VungleStandIn::VungleStandIn(engine::Runtime& runtime)
    : host_(SdkHost::Of(runtime)), log_(runtime.GetLog()) {}

VungleStandIn& VungleStandIn::Current(std::string_view call) {
    return SdkHost::CurrentRuntime(call).Process<VungleStandIn>();
}

void VungleStandIn::Info(const std::string& message) const {
    log_.Info(kPrefix + message);
}
void VungleStandIn::Warn(const std::string& message) const {
    log_.Warning(kPrefix + message);
}

// For failures found inside a call, which must not fire the event before the call returns. Jobs
// that already run from the host invoke onErrorEvent directly.
void VungleStandIn::PostError(std::string message) {
    host_.Post(0.0, [this, message] {
        Info("error: " + message);
        onErrorEvent.Invoke(message);
    });
}

// Calls made while the SDK is starting or started are only logged. After a failed start
// IsInitialized() is false and the state is Done, so a new call tries again.
void VungleStandIn::Init(const std::string& appId) {
    std::string call = "init(" + Quoted(appId) + ")";
    if (IsInitialized()) {
        Info(call + ": already initialized");
        return;
    }
    if (initState_ == InitState::Initializing) {
        Info(call + ": already initializing");
        return;
    }
    if (appId.empty()) {
        Warn(call + ": the application id is empty");
        PostError("init: the application id is empty");
        return;
    }
    appId_ = appId;
    initState_ = InitState::Initializing;
    auto draw = host_.DrawInit(kNetwork);
    Info(call);
    host_.Post(draw.latency, [this, failed = draw.failed] {
        // Has to be set before the replay below: with the state still Initializing, ReadyForLoad
        // would put each load back in the queue.
        initState_ = InitState::Done;
        initSucceeded_ = !failed;
        // Emptied before any handler runs. A handler that calls init again after a failure can
        // queue new loads, and those belong to the new attempt.
        auto deferred = std::move(deferred_);
        deferred_.clear();
        if (failed) {
            Warn("SDK initialization failed; " + std::to_string(deferred.size()) + " waiting loads dropped");
            // One error covers the whole failure; the dropped loads get no report of their own.
            onErrorEvent.Invoke("Simulated initialization failure");
            return;
        }
        Info("SDK initialized");
        // Replayed in the order of the calls. A second queued load of the same full-screen ad
        // finds it Loading and is only logged.
        for (const auto& load : deferred) {
            if (load.banner)
                LoadBanner(load.placementId, load.size, load.position);
            else
                LoadAd(load.placementId);
        }
        // Fired after the replay, so a handler that calls loadAd for a placement that was already
        // queued does not start it twice.
        onInitializeEvent.Invoke();
    });
}

// Returns true only if the caller should load now. Otherwise the request has been dealt with here,
// either queued or refused with an error.
bool VungleStandIn::ReadyForLoad(const std::string& call, const DeferredLoad& load) {
    // Tested before the empty id, so a load with an empty id is queued too and gets its error at
    // the replay.
    if (initState_ == InitState::Initializing) {
        Info(call + ": runs once the SDK is initialized");
        deferred_.push_back(load);
        return false;
    }
    if (!IsInitialized()) {
        Warn(call + " before init");
        PostError(call + ": the SDK is not initialized");
        return false;
    }
    if (load.placementId.empty()) {
        Warn(call + ": the placement id is empty");
        PostError(call + ": the placement id is empty");
        return false;
    }
    return true;
}

void VungleStandIn::LoadAd(const std::string& placementId) {
    std::string call = "loadAd(" + Quoted(placementId) + ")";
    if (!ReadyForLoad(call, DeferredLoad{placementId})) return;
    // A reference into the map, so the assignment to Loading below changes the stored phase.
    Phase& phase = placements_[placementId];
    if (phase == Phase::Ready) {
        Info(call + ": already available");
        return;
    }
    if (phase == Phase::Loading) {
        Info(call + ": already loading");
        return;
    }
    phase = Phase::Loading;
    auto draw = host_.DrawLoad(kNetwork);
    Info(call);
    host_.Post(draw.latency, [this, placementId, result = draw.result] {
        Phase& loaded = placements_[placementId];
        if (result == SdkHost::LoadResult::Filled) {
            // Set before the event, so a handler may call playAd at once.
            loaded = Phase::Ready;
            Info(Quoted(placementId) + " is playable");
            adPlayableEvent.Invoke(placementId, true);
            return;
        }
        // Idle again before the error goes out, so a handler that reloads starts a new load.
        loaded = Phase::Idle;
        std::string message = LoadFailure(placementId, result);
        Info("error: " + message);
        onErrorEvent.Invoke(message);
    });
}

// Looks up with find, so a query adds no entry for an unknown placement.
bool VungleStandIn::IsAdvertAvailable(const std::string& placementId) const {
    auto it = placements_.find(placementId);
    return it != placements_.end() && it->second == Phase::Ready;
}

bool VungleStandIn::IsBannerAvailable(const std::string& placementId, VungleBannerSize size) const {
    auto it = banners_.find(placementId);
    return it != banners_.end() && it->second.phase == Phase::Ready && it->second.size == size;
}

// Checks initialization, availability and a free screen in that order, and the first failure
// decides the error. An ad refused because another is playing is not used up and stays available.
void VungleStandIn::PlayAd(const std::string& placementId) {
    std::string call = "playAd(" + Quoted(placementId) + ")";
    if (!IsInitialized()) {
        Warn(call + " before init");
        PostError(call + ": the SDK is not initialized");
        return;
    }
    if (!IsAdvertAvailable(placementId)) {
        Warn(call + ": not available");
        PostError("Placement " + placementId + " is not available");
        return;
    }
    if (host_.ShowingFullScreenAd()) {
        Warn(call + ": another full-screen ad is showing");
        PostError("Placement " + placementId + ": another ad is playing");
        return;
    }
    // A played ad is used up, whether it plays or not.
    placements_[placementId] = Phase::Idle;
    // Posted before the playback draw, so handlers learn the ad is gone even if it then fails to
    // play.
    host_.Post(0.0, [this, placementId] { adPlayableEvent.Invoke(placementId, false); });
    if (host_.DrawDisplayFailure(kNetwork)) {
        Info(call + ": simulated playback failure");
        PostError("Placement " + placementId + ": simulated playback failure");
        return;
    }
    const NetworkFill& fill = host_.Fill(kNetwork);
    bool rewarded = fill.IsRewardedUnit(placementId);
    // Only a rewarded ad makes a skip draw; for others skipped stays false.
    bool skipped = rewarded && host_.DrawSkip(kNetwork);

    FullScreenAd ad;
    ad.network = kDisplayName;
    ad.unit = placementId;
    ad.kind = rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    ad.durationSeconds = fill.showDuration;
    ad.onClick = [this, placementId] {
        host_.Post(0.0, [this, placementId] {
            Info(Quoted(placementId) + " clicked");
            onAdClickEvent.Invoke(placementId);
        });
    };
    // The reward needs all three conditions: a rewarded ad with skipped false and closedEarly
    // false gives a reward and then an end, while either one true gives the end alone. The reward
    // is posted first to keep that order.
    ad.onEnd = [this, placementId, rewarded, skipped](bool closedEarly) {
        if (rewarded && !skipped && !closedEarly) {
            host_.Post(0.0, [this, placementId] {
                Info(Quoted(placementId) + " rewarded");
                onAdRewardedEvent.Invoke(placementId);
            });
        }
        host_.Post(0.0, [this, placementId, early = closedEarly || skipped] {
            Info(Quoted(placementId) + " ended" + (early ? " (closed early)" : ""));
            onAdEndEvent.Invoke(placementId);
        });
    };
    host_.BeginFullScreenAd(std::move(ad));
    std::ostringstream line;
    line << call << ": playing for " << fill.showDuration << " s"
         << (skipped ? ", the player will skip it" : "");
    Info(line.str());
    host_.Post(0.0, [this, placementId] {
        Info(Quoted(placementId) + " started");
        onAdStartedEvent.Invoke(placementId);
    });
}

// Unlike loadAd, a repeated call does not join the earlier one but starts again with the new size
// and position, taking down the banner if it is showing.
void VungleStandIn::LoadBanner(const std::string& placementId, VungleBannerSize size,
                               VungleBannerPosition position) {
    std::string call = "loadBanner(" + Quoted(placementId) + ", " + BannerSizeName(size) + ", " +
                       BannerPositionName(position) + ")";
    if (!ReadyForLoad(call, DeferredLoad{placementId, true, size, position})) return;
    BannerSlot& slot = banners_[placementId];
    if (slot.shown) host_.RemoveBanner(kDisplayName, placementId);
    slot.size = size;
    slot.position = position;
    slot.phase = Phase::Loading;
    slot.shown = false;
    // Marks this load as the newest. If two calls in a row get 4 and 5, the first report finds 5
    // in the slot and is dropped, so only the second is told.
    uint64_t generation = ++slot.generation;
    auto draw = host_.DrawLoad(kNetwork);
    Info(call);
    host_.Post(draw.latency, [this, placementId, generation, result = draw.result] {
        auto it = banners_.find(placementId);
        // Also covers a banner closed in the meantime, whose slot is gone.
        if (it == banners_.end() || it->second.generation != generation) return;
        if (result == SdkHost::LoadResult::Filled) {
            it->second.phase = Phase::Ready;
            Info("banner " + Quoted(placementId) + " is playable");
            adPlayableEvent.Invoke(placementId, true);
            return;
        }
        it->second.phase = Phase::Idle;
        std::string message = LoadFailure(placementId, result);
        Info("error: " + message);
        onErrorEvent.Invoke(message);
    });
}

// Needs no check for init: a slot becomes Ready only through a load that passed ReadyForLoad. Size
// and position are those given to loadBanner.
void VungleStandIn::ShowBanner(const std::string& placementId) {
    std::string call = "showBanner(" + Quoted(placementId) + ")";
    auto it = banners_.find(placementId);
    if (it == banners_.end() || it->second.phase != Phase::Ready) {
        Warn(call + ": the banner is not loaded");
        PostError("Banner " + placementId + " is not loaded");
        return;
    }
    BannerSlot& slot = it->second;
    slot.shown = true;
    Info(call);
    BannerView view{kDisplayName, placementId, BannerPositionName(slot.position), {}};
    // The callback captures the id by value, not the slot, because closeBanner erases the slot
    // while a click may still be waiting.
    host_.ShowBanner(view, [this, placementId] {
        host_.Post(0.0, [this, placementId] {
            Info("banner " + Quoted(placementId) + " clicked");
            onAdClickEvent.Invoke(placementId);
        });
    });
}

// Removes the slot altogether, so showing this placement again needs a new loadBanner. Closing an
// unknown placement logs a warning and raises no error event.
void VungleStandIn::CloseBanner(const std::string& placementId) {
    std::string call = "closeBanner(" + Quoted(placementId) + ")";
    auto it = banners_.find(placementId);
    if (it == banners_.end()) {
        Warn(call + ": no banner loaded for this placement");
        return;
    }
    host_.RemoveBanner(kDisplayName, placementId);
    banners_.erase(it);
    Info(call);
}

}  // namespace sdk::vungle
