/*
 * Keeps the ad state one runtime shares and drives it from the frame hook. Callers draw a load or
 * init outcome from the seeded generator, using the network's entry in the profile, and queue the
 * matching report with Post. BeginFrame later ends an expired full-screen ad and then runs the
 * queued reports that are due. Full-screen ads take a single slot, while banners form a list keyed
 * by network and unit. Game handlers are called through Run, which logs what they throw.
 */
#include "packages/sdk/core/SdkHost.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace sdk {

namespace {
constexpr const char* kPrefix = "[SDK stand-in] ";
}

SdkHost::SdkHost(engine::Runtime& runtime) : runtime_(runtime) {
    profile_ = FillProfile::Load(runtime_.Paths(), GetLog());
    ApplyProfileSeed();
    // The runtime drops its attachments before its process state, so this non-owning handle never
    // outlives the host.
    runtime_.AddAttachment(
        std::shared_ptr<engine::RuntimeAttachment>(this, [](engine::RuntimeAttachment*) {}));
}

SdkHost::~SdkHost() = default;

SdkHost& SdkHost::Of(engine::Runtime& runtime) {
    return runtime.Process<SdkHost>();
}

engine::Runtime& SdkHost::CurrentRuntime(std::string_view call) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error(std::string(call) + ": no engine::Runtime is alive");
    return *runtime;
}

SdkHost& SdkHost::Current(std::string_view call) {
    return Of(CurrentRuntime(call));
}

engine::Log& SdkHost::GetLog() const {
    return runtime_.GetLog();
}

// Called after each Load. Without a seed in the profile a fresh one is drawn, so reloading such a
// profile starts a new sequence.
void SdkHost::ApplyProfileSeed() {
    uint64_t seed = 0;
    if (profile_.Seed()) {
        seed = *profile_.Seed();
    } else {
        // Unseeded runs differ; the line below lets a tester replay one.
        std::random_device device;
        // Two draws, the first shifted into the upper 32 bits, make one 64-bit seed.
        seed = (static_cast<uint64_t>(device()) << 32) | device();
    }
    random_.Reseed(seed);
    GetLog().Info(std::string(kPrefix) + "fill profile from " + profile_.Source() + ", seed " +
                  std::to_string(seed));
}

// Unlike ReloadProfile, a profile without a seed leaves the generator where it is in its sequence.
void SdkHost::SetProfile(FillProfile profile) {
    profile_ = std::move(profile);
    if (profile_.Seed()) random_.Reseed(*profile_.Seed());
}

void SdkHost::ReloadProfile() {
    profile_ = FillProfile::Load(runtime_.Paths(), GetLog());
    ApplyProfileSeed();
}

// The seed is stored in the profile too, so Profile().Seed() agrees with the generator until the
// profile is replaced.
void SdkHost::SetSeed(uint64_t seed) {
    random_.Reseed(seed);
    profile_.SetSeed(seed);
}

SdkHost::LoadDraw SdkHost::DrawLoad(std::string_view network) {
    const NetworkFill& fill = Fill(network);
    LoadDraw draw;
    // With bounds 0.5 and 1.5, a draw of 0.25 gives 0.75 seconds. When the maximum is not above
    // the minimum, Range returns the minimum without using a draw.
    draw.latency = random_.Range(fill.loadLatencyMin, fill.loadLatencyMax);
    bool networkError = random_.Chance(fill.networkErrorRate);
    // Drawn even when the network error has already decided the result, so the error does not
    // shift the draws that follow.
    bool filled = random_.Chance(fill.fillRate);
    // The error wins over the fill: with an error rate of 0.1 and a fill rate of 0.8, about 10% of
    // loads are errors, 72% are filled and 18% are not.
    draw.result = networkError ? LoadResult::NetworkError : filled ? LoadResult::Filled : LoadResult::NoFill;
    return draw;
}

SdkHost::InitDraw SdkHost::DrawInit(std::string_view network) {
    const NetworkFill& fill = Fill(network);
    return InitDraw{fill.initLatency, random_.Chance(fill.initFailureRate)};
}

double SdkHost::Now() const {
    return runtime_.Clock().UnscaledTimeAsDouble();
}

void SdkHost::Post(double delaySeconds, std::function<void()> report) {
    if (!report) return;
    // The frame number makes even a zero delay wait: a report posted in frame 7 can run at the
    // earliest when BeginFrame raises the counter to 8.
    pending_.push_back({Now() + std::max(0.0, delaySeconds), nextSequence_++, frame_, std::move(report)});
}

bool SdkHost::BeginFullScreenAd(FullScreenAd ad) {
    if (showing_) return false;
    double start = Now();
    // Read before the ad is moved into the slot. A negative duration counts as zero, which ends
    // the ad at the next BeginFrame.
    double duration = std::max(0.0, ad.durationSeconds);
    showing_ = Showing{std::move(ad), start, start + duration};
    return true;
}

std::optional<AdOverlay> SdkHost::CurrentOverlay() const {
    if (!showing_) return std::nullopt;
    AdOverlay overlay;
    overlay.network = showing_->ad.network;
    overlay.unit = showing_->ad.unit;
    overlay.kind = showing_->ad.kind;
    overlay.durationSeconds = static_cast<float>(showing_->end - showing_->start);
    // Clamped because an ad stays in the slot past its end until the next BeginFrame. A 3 second
    // ad begun at 10 has 1 second left at 12.
    overlay.remainingSeconds = static_cast<float>(std::max(0.0, showing_->end - Now()));
    return overlay;
}

bool SdkHost::ClickOverlay() {
    if (!showing_) return false;
    Run(showing_->ad.onClick, "an ad click");
    return true;
}

bool SdkHost::CloseOverlay() {
    if (!showing_) return false;
    EndFullScreenAd(true);
    return true;
}

// Needs an ad in the slot; both callers check that first.
void SdkHost::EndFullScreenAd(bool closedEarly) {
    // Cleared first, so the network may show the next ad from its end handler.
    auto ended = std::move(*showing_);
    showing_.reset();
    if (ended.ad.onEnd) Run([&] { ended.ad.onEnd(closedEarly); }, "an ad end");
}

// Network and unit together identify a banner. A repeated pair replaces the view and handler in
// place, so the banner keeps its position in VisibleBanners.
void SdkHost::ShowBanner(BannerView view, std::function<void()> onClick) {
    for (auto& banner : banners_) {
        if (banner.view.network == view.network && banner.view.unit == view.unit) {
            banner = Banner{std::move(view), std::move(onClick)};
            return;
        }
    }
    banners_.push_back(Banner{std::move(view), std::move(onClick)});
}

void SdkHost::RemoveBanner(std::string_view network, std::string_view unit) {
    std::erase_if(banners_,
                  [&](const Banner& b) { return b.view.network == network && b.view.unit == unit; });
}

bool SdkHost::BannerVisible(std::string_view network, std::string_view unit) const {
    return std::any_of(banners_.begin(), banners_.end(),
                       [&](const Banner& b) { return b.view.network == network && b.view.unit == unit; });
}

std::vector<BannerView> SdkHost::VisibleBanners() const {
    std::vector<BannerView> out;
    for (const auto& banner : banners_) out.push_back(banner.view);
    return out;
}

bool SdkHost::ClickBanner(std::string_view network, std::string_view unit) {
    for (const auto& banner : banners_) {
        if (banner.view.network == network && banner.view.unit == unit) {
            // Copied because the handler may remove or replace this very banner, which would
            // destroy the function while it runs.
            auto onClick = banner.onClick;
            Run(onClick, "a banner click");
            return true;
        }
    }
    return false;
}

void SdkHost::Run(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    // A throwing game handler must not stop the other reports, as the real SDKs' dispatchers log
    // and carry on.
    try {
        fn();
    } catch (const std::exception& e) {
        GetLog().Error(std::string(kPrefix) + "a handler of " + what + " threw: " + e.what());
    } catch (...) {
        GetLog().Error(std::string(kPrefix) + "a handler of " + what + " threw");
    }
}

void SdkHost::BeginFrame(engine::Runtime&) {
    // Raised before anything else, so reports posted by the handlers below carry the current frame
    // number and wait for the next frame.
    ++frame_;
    if (showing_ && Now() >= showing_->end) EndFullScreenAd(false);

    double now = Now();
    // Due reports are moved out of the queue before any runs, since a report may call Post and
    // grow pending_ during the walk.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->postedInFrame < frame_ && it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // The sequence settles equal times, as std::sort does not keep their order. Reports due at 2.0
    // (sequence 5), 1.5 (6) and 2.0 (4) run as 6, 4, 5.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& report : due) Run(report.report, "an SDK report");
}

}  // namespace sdk
