/*
 * Simulates Chartboost's session, ad cache and ad display inside one runtime, taking outcomes and
 * delays from SdkHost. Start opens the session; Cache moves a location from Idle through Loading
 * to Ready, or back to Idle on failure; Show uses up a Ready entry and hands the host a
 * FullScreenAd. Interstitials and more-apps pages take the same path but keep separate caches and
 * callback lists, chosen by AdKind. Results go out through SdkHost::Post, and the posted lambdas
 * capture this, so the object must still be alive when they run.
 */
#include "packages/sdk/chartboost/ChartboostStandIn.h"

#include <sstream>

#include "engine/core/Runtime.h"
#include "packages/sdk/core/SdkHost.h"

namespace sdk::chartboost {

namespace {

constexpr const char* kPrefix = "[Chartboost stand-in] ";

const char* ContentName(AdKind kind) {
    return kind == AdKind::MoreApps ? "more apps" : "interstitial";
}

// Rebuilds the public call as text for the log, such as cacheInterstitial("Quit").
std::string Call(const char* verb, AdKind kind, const CBLocation& location) {
    return std::string(verb) + (kind == AdKind::MoreApps ? "MoreApps" : "Interstitial") + "(\"" +
           location.ToString() + "\")";
}

}  // namespace

ChartboostStandIn::ChartboostStandIn(engine::Runtime& runtime)
    : host_(SdkHost::Of(runtime)), log_(runtime.GetLog()) {}

ChartboostStandIn& ChartboostStandIn::Current(std::string_view call) {
    return SdkHost::CurrentRuntime(call).Process<ChartboostStandIn>();
}

void ChartboostStandIn::Info(const std::string& message) const {
    log_.Info(kPrefix + message);
}
void ChartboostStandIn::Warn(const std::string& message) const {
    log_.Warning(kPrefix + message);
}

void ChartboostStandIn::Start() {
    // Only a starting or running session is turned away, so after a failed start another Create
    // tries again.
    if (initState_ == InitState::Initializing || IsInitialized()) {
        Info("Create: the session is already started");
        return;
    }
    bool credentials = !appId_.empty() && !appSignature_.empty();
    if (!credentials)
        Warn(
            "Create without an app id and signature (CBSettings.setAppId, setAppSignature); the session will "
            "fail");
    auto draw = host_.DrawInit(kNetwork);
    initState_ = InitState::Initializing;
    Info("Create: starting the session");
    // The outcome is fixed here, so credentials set while the session is starting do not rescue
    // it.
    host_.Post(draw.latency, [this, succeeds = credentials && !draw.failed] {
        initState_ = InitState::Done;
        initSucceeded_ = succeeds;
        // Moved out before the handlers run: one that calls Start and then Cache adds to deferred_
        // without disturbing the loops below.
        auto deferred = std::move(deferred_);
        deferred_.clear();
        if (succeeds) {
            Info("session started");
            didInitialize_.Invoke(true);
            // Each waiting request goes through Cache's checks again, so a location asked for
            // twice is loaded once.
            for (const auto& waiting : deferred) Cache(waiting.kind, waiting.location);
            return;
        }
        Warn("the session failed to start");
        didInitialize_.Invoke(false);
        for (const auto& waiting : deferred)
            PostFailure(waiting.kind, waiting.location, CBImpressionError::SessionNotStarted, 0.0);
    });
}

void ChartboostStandIn::PostFailure(AdKind kind, const CBLocation& location, CBImpressionError error,
                                    double delay) {
    host_.Post(delay, [this, kind, location, error] {
        Info(std::string(ContentName(kind)) + " at \"" + location.ToString() +
             "\" failed: " + ImpressionErrorName(error));
        ContentOf(kind).didFailToLoad.Invoke(location, error);
    });
}

void ChartboostStandIn::Cache(AdKind kind, const CBLocation& location) {
    std::string call = Call("cache", kind, location);
    // Early refusals in this method are reported after the network's shortest load time, not at
    // once.
    double failDelay = host_.Fill(kNetwork).loadLatencyMin;
    if (location.ToString().empty()) {
        Warn(call + ": the location name is empty");
        PostFailure(kind, location, CBImpressionError::InvalidLocation, failDelay);
        return;
    }
    if (initState_ == InitState::Initializing) {
        Info(call + ": runs once the session has started");
        deferred_.push_back({kind, location});
        return;
    }
    if (!IsInitialized()) {
        Warn(call + " without a started session (Chartboost.Create)");
        PostFailure(kind, location, CBImpressionError::SessionNotStarted, failDelay);
        return;
    }
    // operator[] adds a missing location with the zero value, which is Idle, so Idle must stay the
    // first enumerator of Phase.
    Phase& phase = CacheOf(kind)[location.ToString()];
    if (phase == Phase::Ready) {
        Info(call + ": already cached");
        return;
    }
    if (phase == Phase::Loading) {
        Info(call + ": already caching");
        return;
    }
    phase = Phase::Loading;
    auto draw = host_.DrawLoad(kNetwork);
    Info(call);
    host_.Post(draw.latency, [this, kind, location, result = draw.result] {
        Phase& loaded = CacheOf(kind)[location.ToString()];
        if (result == SdkHost::LoadResult::Filled) {
            loaded = Phase::Ready;
            Info(std::string(ContentName(kind)) + " cached at \"" + location.ToString() + "\"");
            ContentOf(kind).didCache.Invoke(location);
            return;
        }
        // Back to Idle before the handlers run, so one that calls Cache for this location starts a
        // new load instead of being told it is already caching.
        loaded = Phase::Idle;
        auto error = result == SdkHost::LoadResult::NoFill ? CBImpressionError::NoAdFound
                                                           : CBImpressionError::NetworkFailure;
        Info(std::string(ContentName(kind)) + " at \"" + location.ToString() +
             "\" failed to cache: " + ImpressionErrorName(error));
        ContentOf(kind).didFailToLoad.Invoke(location, error);
    });
}

bool ChartboostStandIn::Has(AdKind kind, const CBLocation& location) const {
    const auto& cache = CacheOf(kind);
    // find, unlike operator[], adds no entry and works on the const map; a location that is still
    // Loading counts as not cached.
    auto it = cache.find(location.ToString());
    return it != cache.end() && it->second == Phase::Ready;
}

bool ChartboostStandIn::IsAnyViewVisible() const {
    auto overlay = host_.CurrentOverlay();
    // The overlay may belong to another network, so its name is compared with the text Show puts
    // in ad.network.
    return overlay && overlay->network == kDisplayName;
}

void ChartboostStandIn::Show(AdKind kind, const CBLocation& location) {
    std::string call = Call("show", kind, location);
    if (!IsInitialized()) {
        Warn(call + " without a started session (Chartboost.Create)");
        PostFailure(kind, location, CBImpressionError::SessionNotStarted, 0.0);
        return;
    }
    if (!Has(kind, location)) {
        Warn(call + ": nothing cached at this location");
        PostFailure(kind, location, CBImpressionError::NoAdFound, 0.0);
        return;
    }
    // Checked before the entry is used up, so content refused here stays cached and can be shown
    // later.
    if (host_.ShowingFullScreenAd()) {
        Warn(call + ": another full-screen ad is showing");
        PostFailure(kind, location, CBImpressionError::ImpressionAlreadyVisible, 0.0);
        return;
    }
    // Shown content is used up, whether it displays or not: the game caches the next one.
    CacheOf(kind)[location.ToString()] = Phase::Idle;
    if (host_.DrawDisplayFailure(kNetwork)) {
        Info(call + ": simulated display failure");
        PostFailure(kind, location, CBImpressionError::ErrorDisplayingView, 0.0);
        return;
    }
    double duration = host_.Fill(kNetwork).showDuration;
    FullScreenAd ad;
    ad.network = kDisplayName;
    ad.unit = location.ToString();
    ad.kind = kind;
    ad.durationSeconds = duration;
    ad.onClick = [this, kind, location] {
        host_.Post(0.0, [this, kind, location] {
            Info(std::string(ContentName(kind)) + " at \"" + location.ToString() + "\" clicked");
            ContentOf(kind).didClick.Invoke(location);
        });
    };
    // Close is posted before dismiss, and both are sent however the ad ended, since the
    // closedEarly argument is ignored.
    ad.onEnd = [this, kind, location](bool) {
        host_.Post(0.0, [this, kind, location] {
            Info(std::string(ContentName(kind)) + " at \"" + location.ToString() + "\" closed");
            ContentOf(kind).didClose.Invoke(location);
        });
        host_.Post(0.0, [this, kind, location] {
            Info(std::string(ContentName(kind)) + " at \"" + location.ToString() + "\" dismissed");
            ContentOf(kind).didDismiss.Invoke(location);
        });
    };
    host_.BeginFullScreenAd(std::move(ad));
    std::ostringstream line;
    line << call << ": showing for " << duration << " s";
    Info(line.str());
    // The cache entry is already Idle by now, so a didDisplay handler can cache the next ad for
    // the same location while this one is on screen.
    host_.Post(0.0, [this, kind, location] {
        Info(std::string(ContentName(kind)) + " at \"" + location.ToString() + "\" displayed");
        ContentOf(kind).didDisplay.Invoke(location);
    });
}

}  // namespace sdk::chartboost
