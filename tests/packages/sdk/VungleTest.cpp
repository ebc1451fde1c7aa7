/*
 * Runs the Vungle ad calls against a simulated host and compares the resulting events, in order,
 * with lists of strings. The host takes its latencies, fill rate and skip rate from a JSON
 * profile. Listen subscribes handlers that record events as text, and StartVungle applies a
 * profile, subscribes, initialises and waits until the SDK is up. A test then loads, plays or
 * shows a placement, advances simulated time, and reads Reports.
 */
#include "packages/sdk/vungle/Vungle.h"
#include "tests/packages/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::vungle;

class VungleTest : public SdkFixture {
protected:
    void Listen() {
        Vungle::onInitializeEvent() += [this] { Record("initialized"); };
        Vungle::adPlayableEvent() += [this](std::string p, bool playable) {
            Record("playable " + p + (playable ? " true" : " false"));
        };
        Vungle::onAdStartedEvent() += [this](std::string p) { Record("started " + p); };
        Vungle::onAdClickEvent() += [this](std::string p) { Record("click " + p); };
        Vungle::onAdRewardedEvent() += [this](std::string p) { Record("rewarded " + p); };
        Vungle::onAdEndEvent() += [this](std::string p) { Record("end " + p); };
        Vungle::onErrorEvent() += [this](std::string message) { Record("error " + message); };
    }
    // A failed ASSERT leaves this helper but not the test that called it, and it compiles here
    // because the return type is void.
    void StartVungle(std::string_view profile = "{}") {
        UseProfile(profile);
        Listen();
        Vungle::init("vungle-app");
        // The latency comes from the profile just applied; the extra frame carries the clock past
        // the moment it ends.
        RunSeconds(Host().Fill("vungle").initLatency + kFrame);
        ASSERT_TRUE(Vungle::isInitialized());
        // Drops "initialized", so a test's expected list starts with its own events.
        reports_.clear();
    }
};

TEST_F(VungleTest, LoadsAskedForRightAfterInitRunOnceTheSdkIsUp) {
    UseProfile(R"({"initLatency": 0.5, "loadLatencyMin": 1, "loadLatencyMax": 1})");
    Listen();
    Vungle::init("vungle-app");
    Vungle::loadAd("INTER-1");
    Vungle::loadBanner("BANNER-1", VungleBannerSize::VungleAdSizeBanner, VungleBannerPosition::TopCenter);
    // Init ends at 0.5 s and a load takes 1 s, so the queued loads finish at 1.5 s. Had they
    // started at once, they would already be reported here, at 1.0 s.
    RunSeconds(1.0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"initialized"});
    EXPECT_FALSE(Vungle::isAdvertAvailable("INTER-1"));
    RunSeconds(0.5 + kFrame);
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"initialized", "playable INTER-1 true", "playable BANNER-1 true"}));
    EXPECT_TRUE(Vungle::isAdvertAvailable("INTER-1"));
    EXPECT_TRUE(Vungle::isAdvertAvailable("BANNER-1", VungleBannerSize::VungleAdSizeBanner));
    // A banner is available just for the size it was loaded with.
    EXPECT_FALSE(Vungle::isAdvertAvailable("BANNER-1", VungleBannerSize::VungleAdSizeBannerMedium));
}

TEST_F(VungleTest, ALoadWithoutInitOrFillReportsAnError) {
    UseProfile("{}");
    Listen();
    Vungle::loadAd("INTER-1");
    RunFrames(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"error loadAd(\"INTER-1\"): the SDK is not initialized"});

    // Listen runs again on the new runtime. The single error expected below also shows that the
    // first handlers no longer fire.
    StartRuntime();
    reports_.clear();
    StartVungle(R"({"fillRate": 0})");
    Vungle::loadAd("INTER-1");
    RunSeconds(2.0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"error Placement INTER-1: no fill"});
}

TEST_F(VungleTest, PlayingRewardsOnlyARewardedPlacementWatchedToTheEnd) {
    struct Case {
        const char* profile;
        const char* placement;
        bool rewarded;
    };
    // profile | placement | onAdRewardedEvent
    const Case cases[] = {
        {R"({"skipRate": 0})", "REWARDED-1", true},
        {R"({"skipRate": 1})", "REWARDED-1", false},
        {R"({"skipRate": 0})", "INTER-1", false},
    };
    // Each case starts its own runtime, so a loaded ad or a profile cannot carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.placement);
        StartRuntime();
        StartVungle(c.profile);
        Vungle::loadAd(c.placement);
        RunSeconds(2.0);
        // Removes the "playable ... true" of the load; the list below begins with the "false" that
        // playing causes.
        reports_.clear();
        Vungle::playAd(c.placement);
        // Checked before a frame runs: playAd shows the ad and uses up the loaded one within the
        // call.
        EXPECT_TRUE(Host().ShowingFullScreenAd());
        EXPECT_FALSE(Vungle::isAdvertAvailable(c.placement));
        RunFrames(1);
        Host().ClickOverlay();
        RunSeconds(4.0);
        std::string p = c.placement;
        std::vector<std::string> expected{"playable " + p + " false", "started " + p, "click " + p};
        // The reward comes after the click and before the end. A skipped REWARDED-1 and a fully
        // watched INTER-1 both go straight from "click" to "end".
        if (c.rewarded) expected.push_back("rewarded " + p);
        expected.push_back("end " + p);
        EXPECT_EQ(Reports(), expected);
    }
}

TEST_F(VungleTest, PlayingWhatIsNotAvailableReportsAnError) {
    StartVungle();
    Vungle::playAd("INTER-1");
    EXPECT_FALSE(Host().ShowingFullScreenAd());
    RunFrames(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"error Placement INTER-1 is not available"});
}

TEST_F(VungleTest, ABannerShowsAndClosingUnloadsIt) {
    StartVungle();
    Vungle::showBanner("BANNER-1");
    RunFrames(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"error Banner BANNER-1 is not loaded"});

    Vungle::loadBanner("BANNER-1", VungleBannerSize::VungleAdSizeBanner, VungleBannerPosition::TopCenter);
    RunSeconds(2.0);
    Vungle::showBanner("BANNER-1");
    // Read without running a frame, so showBanner must take effect at once. The position was given
    // to loadBanner and is kept until the banner shows.
    auto banners = Host().VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].network, "Vungle");
    EXPECT_EQ(banners[0].position, "TopCenter");

    Vungle::closeBanner("BANNER-1");
    EXPECT_TRUE(Host().VisibleBanners().empty());
    // Closing also gives up the loaded banner, so showing it again needs a new load.
    EXPECT_FALSE(Vungle::isAdvertAvailable("BANNER-1", VungleBannerSize::VungleAdSizeBanner));
}

}  // namespace
}  // namespace sdk_tests
