#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packages/sdk/core/CallbackList.h"
#include "packages/sdk/vungle/VungleTypes.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace sdk {
class SdkHost;
}

namespace sdk::vungle {

// The Vungle SDK's process state and behaviour in one runtime (runtime.Process<VungleStandIn>());
// Vungle forwards to the current runtime's one.
class VungleStandIn {
public:
    static constexpr const char* kNetwork = "vungle";
    static constexpr const char* kDisplayName = "Vungle";

    explicit VungleStandIn(engine::Runtime& runtime);
    static VungleStandIn& Current(std::string_view call);

    // Loads asked for while the SDK starts run once it is up, as the game asks for them right
    // after init.
    void Init(const std::string& appId);
    bool IsInitialized() const { return initState_ == InitState::Done && initSucceeded_; }

    void LoadAd(const std::string& placementId);
    bool IsAdvertAvailable(const std::string& placementId) const;
    bool IsBannerAvailable(const std::string& placementId, VungleBannerSize size) const;
    void PlayAd(const std::string& placementId);

    void LoadBanner(const std::string& placementId, VungleBannerSize size, VungleBannerPosition position);
    void ShowBanner(const std::string& placementId);
    // Closing unloads the banner: the next show needs another load.
    void CloseBanner(const std::string& placementId);

    CallbackList<std::string> onAdStartedEvent;
    CallbackList<std::string, bool> adPlayableEvent;
    CallbackList<> onInitializeEvent;
    CallbackList<std::string> onAdClickEvent;
    CallbackList<std::string> onAdRewardedEvent;
    CallbackList<std::string> onAdEndEvent;
    CallbackList<std::string> onErrorEvent;

private:
    enum class InitState { NotStarted, Initializing, Done };
    enum class Phase { Idle, Loading, Ready };
    struct BannerSlot {
        VungleBannerSize size = VungleBannerSize::VungleAdSizeBanner;
        VungleBannerPosition position = VungleBannerPosition::TopCenter;
        Phase phase = Phase::Idle;
        bool shown = false;
        // Changes with every load and close, so reports of an older one are dropped.
        uint64_t generation = 0;
    };
    struct DeferredLoad {
        std::string placementId;
        bool banner = false;
        VungleBannerSize size = VungleBannerSize::VungleAdSizeBanner;
        VungleBannerPosition position = VungleBannerPosition::TopCenter;
    };

    // False (with a warning and an error report) when the SDK cannot take a load now; a load made
    // while it starts is kept for later.
    bool ReadyForLoad(const std::string& call, const DeferredLoad& load);
    void PostError(std::string message);
    void Info(const std::string& message) const;
    void Warn(const std::string& message) const;

    SdkHost& host_;
    engine::Log& log_;
    InitState initState_ = InitState::NotStarted;
    bool initSucceeded_ = false;
    std::string appId_;
    std::vector<DeferredLoad> deferred_;
    std::map<std::string, Phase> placements_;
    std::map<std::string, BannerSlot> banners_;
};

}  // namespace sdk::vungle
