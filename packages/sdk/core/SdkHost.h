#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RuntimeAttachment.h"
#include "packages/sdk/core/AdDisplay.h"
#include "packages/sdk/core/FillProfile.h"
#include "packages/sdk/core/SeededRandom.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace sdk {

// What the stand-in SDKs share in one runtime: the fill profile, the seeded chance, the queue of
// reports, the full-screen ad on screen and the banners shown.
//
// Reports reach the game on the main thread at the start of a frame (before Update), never inside
// the call that caused them and never in the frame that posted them, once their delay has passed
// in unscaled time: ads keep loading while the game is paused at time scale 0.
class SdkHost : public engine::RuntimeAttachment {
public:
    // Made by runtime.Process<SdkHost>(); attaches itself to the runtime. Hazard: not to be made
    // first from inside another attachment's frame hook, which walks the attachment list.
    explicit SdkHost(engine::Runtime& runtime);
    ~SdkHost() override;
    SdkHost(const SdkHost&) = delete;
    SdkHost& operator=(const SdkHost&) = delete;

    static SdkHost& Of(engine::Runtime& runtime);
    // The host of engine::Runtime::Current(). Throws std::logic_error naming `call` when no runtime
    // is alive: the SDKs are only reachable from inside the game.
    static SdkHost& Current(std::string_view call);
    static engine::Runtime& CurrentRuntime(std::string_view call);

    engine::Runtime& GetRuntime() const { return runtime_; }
    engine::Log& GetLog() const;

    const FillProfile& Profile() const { return profile_; }
    // Also reseeds when the profile carries a seed.
    void SetProfile(FillProfile profile);
    // Reads the profile again from the environment or the persistent data folder.
    void ReloadProfile();
    const NetworkFill& Fill(std::string_view network) const { return profile_.For(network); }

    // The draws every network makes, always in this order per call, so that one seed replays one run.
    enum class LoadResult { Filled, NoFill, NetworkError };
    struct LoadDraw {
        double latency = 0.0;
        LoadResult result = LoadResult::Filled;
    };
    struct InitDraw {
        double latency = 0.0;
        bool failed = false;
    };
    // Latency, then the network error, then the fill.
    LoadDraw DrawLoad(std::string_view network);
    InitDraw DrawInit(std::string_view network);
    bool DrawDisplayFailure(std::string_view network) {
        return random_.Chance(Fill(network).displayFailureRate);
    }
    bool DrawSkip(std::string_view network) { return random_.Chance(Fill(network).skipRate); }

    void SetSeed(uint64_t seed);
    uint64_t Seed() const { return random_.Seed(); }
    SeededRandom& Random() { return random_; }

    // Seconds of unscaled time, the clock every delay here runs on.
    double Now() const;
    // Queues `report` to run no earlier than `delaySeconds` from now and no earlier than the next
    // frame. Reports due together run in the order they were posted.
    void Post(double delaySeconds, std::function<void()> report);
    size_t PendingReports() const { return pending_.size(); }

    // Puts a full-screen ad on screen from now for its duration; false when one is showing already.
    bool BeginFullScreenAd(FullScreenAd ad);
    bool ShowingFullScreenAd() const { return showing_.has_value(); }
    std::optional<AdOverlay> CurrentOverlay() const;
    // The player taps the ad on screen; false when none shows.
    bool ClickOverlay();
    // The player closes the ad on screen now; false when none shows.
    bool CloseOverlay();

    // Shows or moves a banner; `onClick` runs when the player taps it.
    void ShowBanner(BannerView view, std::function<void()> onClick);
    void RemoveBanner(std::string_view network, std::string_view unit);
    bool BannerVisible(std::string_view network, std::string_view unit) const;
    std::vector<BannerView> VisibleBanners() const;
    // The player taps the banner; false when it is not on screen.
    bool ClickBanner(std::string_view network, std::string_view unit);

    // Ends a full-screen ad whose time is up, then runs the reports that are due.
    void BeginFrame(engine::Runtime& runtime) override;

private:
    struct Pending {
        double due;
        uint64_t sequence;
        uint64_t postedInFrame;
        std::function<void()> report;
    };
    struct Showing {
        FullScreenAd ad;
        double start;
        double end;
    };
    struct Banner {
        BannerView view;
        std::function<void()> onClick;
    };

    void EndFullScreenAd(bool closedEarly);
    void Run(const std::function<void()>& fn, const char* what);
    void ApplyProfileSeed();

    engine::Runtime& runtime_;
    FillProfile profile_;
    SeededRandom random_;
    std::vector<Pending> pending_;
    uint64_t nextSequence_ = 0;
    uint64_t frame_ = 0;
    std::optional<Showing> showing_;
    std::vector<Banner> banners_;
};

}  // namespace sdk
