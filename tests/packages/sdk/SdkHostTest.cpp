/*
 * Checks the host that both ad SDKs report through: when posted callbacks run, how the single
 * full-screen overlay starts and ends, and whether a seed fixes the random outcomes. Most tests
 * talk to the host directly with handlers that call Record. The seed test replays a whole MAX
 * session instead, restarting the runtime between replays, and the last test runs with no runtime
 * at all.
 */
#include <stdexcept>

#include "packages/sdk/max/MaxSdk.h"
#include "tests/packages/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using sdk::AdKind;
using sdk::FullScreenAd;

class SdkHostTest : public SdkFixture {
protected:
    // Replays one session of loads and shows; every report with its frame.
    std::vector<std::string> RunSession(uint64_t seed);
};

TEST_F(SdkHostTest, ReportsRunInALaterFrameNeverInsideTheCallOrTheFramePostingThem) {
    Host().Post(0.0, [&] {
        Record("first");
        // Posted while reports run: waits for the next frame even with no delay.
        Host().Post(0.0, [&] { Record("second"); });
    });
    EXPECT_TRUE(Reports().empty());
    RunFrames(1);
    EXPECT_EQ(ReportsWithFrames(), (std::vector<std::string>{"1: first"}));
    RunFrames(1);
    EXPECT_EQ(ReportsWithFrames(), (std::vector<std::string>{"1: first", "2: second"}));
}

TEST_F(SdkHostTest, DelaysRunOnUnscaledTimeWhileTheGameIsPaused) {
    // With a time scale of 0 the game clock stands still, so the delay can only run out on
    // unscaled time. The checks fall at 0.75 s and 1.25 s, on either side of the 1.0 s delay.
    Rt().Clock().SetTimeScale(0.0f);
    Host().Post(1.0, [&] { Record("due"); });
    RunSeconds(0.75);
    EXPECT_TRUE(Reports().empty());
    RunSeconds(0.5);
    EXPECT_TRUE(Saw("due"));
    EXPECT_EQ(Rt().Clock().Time(), 0.0f);
}

TEST_F(SdkHostTest, ReportsDueTogetherRunInDueThenPostOrderAndAThrowingHandlerStopsNoOther) {
    // Posted first but due last, so plain posting order would put it at the front. The three posts
    // with no delay tie on due time and keep their posting order.
    Host().Post(0.5, [&] { Record("late"); });
    Host().Post(0.0, [&] { Record("a"); });
    // The exception is caught around this one handler and logged as an error; "b", due in the same
    // frame, still runs.
    Host().Post(0.0, [&] { throw std::runtime_error("broken handler"); });
    Host().Post(0.0, [&] { Record("b"); });
    RunSeconds(1.0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"a", "b", "late"}));
    EXPECT_TRUE(Logged().ContainsFragment("broken handler", engine::LogLevel::Error));
}

TEST_F(SdkHostTest, AFullScreenAdShowsForItsDurationThenEnds) {
    FullScreenAd ad;
    ad.network = "Test Network";
    ad.unit = "unit-1";
    ad.kind = AdKind::Rewarded;
    ad.durationSeconds = 2.0;
    ad.onEnd = [&](bool closedEarly) { Record(closedEarly ? "closed early" : "ended"); };
    ASSERT_TRUE(Host().BeginFullScreenAd(ad));
    // A refused ad is dropped, not queued: the report list at the end holds a single "ended"
    // although the same onEnd was offered twice.
    EXPECT_FALSE(Host().BeginFullScreenAd(ad)) << "one full-screen ad at a time";

    ASSERT_TRUE(Host().CurrentOverlay());
    EXPECT_EQ(Host().CurrentOverlay()->network, "Test Network");
    EXPECT_EQ(Host().CurrentOverlay()->unit, "unit-1");
    EXPECT_EQ(Host().CurrentOverlay()->kind, AdKind::Rewarded);
    EXPECT_FLOAT_EQ(Host().CurrentOverlay()->remainingSeconds, 2.0f);

    RunSeconds(1.5);
    EXPECT_TRUE(Host().ShowingFullScreenAd());
    // 96 frames of 1/64 s are exactly 1.5 s, which leaves 0.5 s of the 2 s. The next 32 frames end
    // the ad on frame 128.
    EXPECT_FLOAT_EQ(Host().CurrentOverlay()->remainingSeconds, 0.5f);
    RunSeconds(0.5);
    EXPECT_FALSE(Host().ShowingFullScreenAd());
    EXPECT_FALSE(Host().CurrentOverlay());
    EXPECT_EQ(Reports(), (std::vector<std::string>{"ended"}));
}

TEST_F(SdkHostTest, ClosingTheOverlayEndsTheAdAtOnceAsClosedEarly) {
    FullScreenAd ad;
    ad.durationSeconds = 5.0;
    ad.onClick = [&] { Record("click"); };
    ad.onEnd = [&](bool closedEarly) { Record(closedEarly ? "closed early" : "ended"); };
    // Without an overlay a click returns false and calls no handler.
    EXPECT_FALSE(Host().ClickOverlay());
    Host().BeginFullScreenAd(ad);
    EXPECT_TRUE(Host().ClickOverlay());
    EXPECT_TRUE(Host().CloseOverlay());
    EXPECT_FALSE(Host().ShowingFullScreenAd());
    // Runs past the original 5 s to show that closing also cancels the normal end, so onEnd is
    // called once and not again when the duration would have run out.
    RunSeconds(6.0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"click", "closed early"}));
}

// Plays 12 rounds of one interstitial and one rewarded load and returns a copy of the reports with
// their frames. The handlers are added on every call, so each replay needs a fresh runtime, and
// the caller must empty reports_ first.
std::vector<std::string> SdkHostTest::RunSession(uint64_t seed) {
    SdkHostTest& f = *this;
    // Set after the caller's UseProfile, whose profile carries seed 1 when the JSON names none.
    Host().SetSeed(seed);
    using sdk::max::MaxSdk;
    using sdk::max::MaxSdkCallbacks;
    MaxSdkCallbacks::Interstitial().OnAdLoadedEvent +=
        [&](std::string unit, sdk::max::AdInfo) { f.Record("loaded " + unit); };
    MaxSdkCallbacks::Interstitial().OnAdLoadFailedEvent += [&](std::string unit, sdk::max::ErrorInfo e) {
        f.Record("failed " + unit + " " + sdk::max::ErrorCodeName(e.Code));
    };
    MaxSdkCallbacks::Rewarded().OnAdHiddenEvent +=
        [&](std::string unit, sdk::max::AdInfo) { f.Record("hidden " + unit); };
    MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent +=
        [&](std::string unit, sdk::max::Reward, sdk::max::AdInfo) { f.Record("reward " + unit); };
    // Shows each rewarded ad from inside its own loaded report, so the skip draw and the reward
    // follow within the round without further calls.
    MaxSdkCallbacks::Rewarded().OnAdLoadedEvent +=
        [&](std::string unit, sdk::max::AdInfo) { MaxSdk::ShowRewardedAd(unit); };
    MaxSdk::SetSdkKey("key");
    MaxSdk::InitializeSdk();
    f.RunSeconds(1.0);
    for (int i = 0; i < 12; ++i) {
        MaxSdk::LoadInterstitial("inter-" + std::to_string(i));
        MaxSdk::LoadRewardedAd("rewarded-" + std::to_string(i));
        f.RunSeconds(5.0);
    }
    return f.ReportsWithFrames();
}

TEST_F(SdkHostTest, TheSameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
    constexpr const char* kChancy =
        R"({"fillRate": 0.5, "skipRate": 0.5, "loadLatencyMin": 0.1, "loadLatencyMax": 2.0})";
    UseProfile(kChancy);
    auto first = RunSession(99);

    // RunSession returned a copy, so clearing is harmless to first. Without it the second result
    // would begin with the first session's reports and could not match.
    reports_.clear();
    StartRuntime();
    UseProfile(kChancy);
    auto again = RunSession(99);

    reports_.clear();
    StartRuntime();
    UseProfile(kChancy);
    auto other = RunSession(100);

    // The strings include frame numbers, so equality covers the drawn latencies as well as the
    // outcomes.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The profile made both outcomes happen, so the comparison means something.
    auto contains = [&](const std::string& fragment) {
        for (const auto& r : first)
            if (r.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(contains("loaded inter"));
    EXPECT_TRUE(contains("failed inter"));
    EXPECT_TRUE(contains("reward rewarded"));
}

// Uses plain TEST because the fixture could create a runtime. The first assertion relies on
// earlier fixtures having destroyed theirs.
TEST(SdkWithoutRuntime, CallsThrowNamingTheCall) {
    ASSERT_EQ(engine::Runtime::Current(), nullptr);
    try {
        sdk::max::MaxSdk::InitializeSdk();
        // Reached only if the call returns normally. The message check below makes sure the error
        // tells the reader which call needed a runtime.
        FAIL() << "expected a logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("MaxSdk::InitializeSdk"), std::string::npos);
    }
}

}  // namespace
}  // namespace sdk_tests
