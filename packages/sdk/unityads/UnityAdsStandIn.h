#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packages/sdk/unityads/IUnityAdsInitializationListener.h"
#include "packages/sdk/unityads/IUnityAdsLoadListener.h"
#include "packages/sdk/unityads/IUnityAdsShowListener.h"
#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace sdk {
class SdkHost;
}

namespace sdk::unityads {

// The Unity Ads SDK's process state and behaviour in one runtime (runtime.Process<UnityAdsStandIn>());
// Advertisement and Banner forward to the current runtime's one.
//
// Listener pointers are kept until their reports have run: the caller owns them and must keep them
// alive that long (the game's adapter lives for the process). A null listener is allowed; its
// reports are only logged.
class UnityAdsStandIn {
public:
    static constexpr const char* kNetwork = "unityads";
    static constexpr const char* kDisplayName = "Unity Ads";

    explicit UnityAdsStandIn(engine::Runtime& runtime);
    static UnityAdsStandIn& Current(std::string_view call);

    // While starting, later listeners are told too; once started, a new listener hears at once
    // (in the next frame); after a failure a call tries again.
    void Initialize(const std::string& gameId, bool testMode, IUnityAdsInitializationListener* listener);
    bool IsInitialized() const { return initState_ == InitState::Done && initSucceeded_; }

    void Load(const std::string& placementId, IUnityAdsLoadListener* listener);
    bool IsLoaded(const std::string& placementId) const;
    void Show(const std::string& placementId, IUnityAdsShowListener* listener);

    // One banner at a time, as in the real SDK.
    void SetBannerPosition(BannerPosition position);
    void LoadBanner(const std::string& placementId, BannerLoadOptions options);
    // An unloaded placement is loaded first and shown when it arrives.
    void ShowBanner(const std::string& placementId, BannerOptions options);
    void HideBanner(bool destroy);
    bool BannerLoaded() const { return banner_.phase == Phase::Ready; }

private:
    enum class InitState { NotStarted, Initializing, Done };
    enum class Phase { Idle, Loading, Ready };
    struct Placement {
        Phase phase = Phase::Idle;
        std::vector<IUnityAdsLoadListener*> listeners;
    };
    struct BannerSlot {
        BannerPosition position = BannerPosition::BOTTOM_CENTER;
        std::string placement;
        Phase phase = Phase::Idle;
        // Changes with every load and destroy, so reports of an older one are dropped.
        uint64_t generation = 0;
        BannerLoadOptions loadOptions;
        bool showWhenLoaded = false;
        bool shown = false;
        BannerOptions showOptions;
    };

    void PostLoadFailed(const std::string& placementId, IUnityAdsLoadListener* listener,
                        UnityAdsLoadError error, std::string message);
    void PostShowFailure(const std::string& placementId, IUnityAdsShowListener* listener,
                         UnityAdsShowError error, std::string message);
    void StartBannerLoad(const std::string& placementId, BannerLoadOptions options);
    void PutBannerOnScreen();
    void Info(const std::string& message) const;
    void Warn(const std::string& message) const;

    SdkHost& host_;
    engine::Log& log_;
    InitState initState_ = InitState::NotStarted;
    bool initSucceeded_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::vector<IUnityAdsInitializationListener*> initListeners_;
    std::map<std::string, Placement> placements_;
    BannerSlot banner_;
};

}  // namespace sdk::unityads
