#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packages/sdk/chartboost/CBImpressionError.h"
#include "packages/sdk/chartboost/CBLocation.h"
#include "packages/sdk/core/AdDisplay.h"
#include "packages/sdk/core/CallbackList.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace sdk {
class SdkHost;
}

namespace sdk::chartboost {

// The Chartboost SDK's process state and behaviour in one runtime (runtime.Process<ChartboostStandIn>());
// Chartboost and CBSettings forward to the current runtime's one.
class ChartboostStandIn {
public:
    static constexpr const char* kNetwork = "chartboost";
    static constexpr const char* kDisplayName = "Chartboost";

    // The reports and cache of one kind of content (interstitials, the more-apps page).
    struct Content {
        CallbackList<CBLocation> didCache;
        CallbackList<CBLocation, CBImpressionError> didFailToLoad;
        CallbackList<CBLocation> didDisplay;
        CallbackList<CBLocation> didClick;
        CallbackList<CBLocation> didClose;
        CallbackList<CBLocation> didDismiss;
    };

    explicit ChartboostStandIn(engine::Runtime& runtime);
    static ChartboostStandIn& Current(std::string_view call);

    void SetAppId(std::string appId) { appId_ = std::move(appId); }
    void SetAppSignature(std::string signature) { appSignature_ = std::move(signature); }
    const std::string& AppId() const { return appId_; }
    const std::string& AppSignature() const { return appSignature_; }

    // Starts the session once per process; it fails without an app id and signature. Caches asked
    // for while it starts run once it is up.
    void Start();
    bool IsInitialized() const { return initState_ == InitState::Done && initSucceeded_; }

    void Cache(AdKind kind, const CBLocation& location);
    bool Has(AdKind kind, const CBLocation& location) const;
    void Show(AdKind kind, const CBLocation& location);
    bool IsAnyViewVisible() const;

    // AdKind::Interstitial or AdKind::MoreApps.
    Content& ContentOf(AdKind kind) { return kind == AdKind::MoreApps ? moreApps_ : interstitials_; }
    CallbackList<bool>& DidInitialize() { return didInitialize_; }

private:
    enum class InitState { NotStarted, Initializing, Done };
    enum class Phase { Idle, Loading, Ready };
    struct Deferred {
        AdKind kind;
        CBLocation location;
    };

    std::map<std::string, Phase>& CacheOf(AdKind kind) {
        return kind == AdKind::MoreApps ? moreAppsCache_ : interstitialCache_;
    }
    const std::map<std::string, Phase>& CacheOf(AdKind kind) const {
        return kind == AdKind::MoreApps ? moreAppsCache_ : interstitialCache_;
    }
    void PostFailure(AdKind kind, const CBLocation& location, CBImpressionError error, double delay);
    void Info(const std::string& message) const;
    void Warn(const std::string& message) const;

    SdkHost& host_;
    engine::Log& log_;
    std::string appId_;
    std::string appSignature_;
    InitState initState_ = InitState::NotStarted;
    bool initSucceeded_ = false;
    std::vector<Deferred> deferred_;
    std::map<std::string, Phase> interstitialCache_;
    std::map<std::string, Phase> moreAppsCache_;
    Content interstitials_;
    Content moreApps_;
    CallbackList<bool> didInitialize_;
};

}  // namespace sdk::chartboost
