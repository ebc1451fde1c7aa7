/*
 * Drives the MAX calls through the fixture's simulated frames and compares what the callbacks said
 * with exact lists of report strings. Each test sets a fill profile first, subscribes handlers
 * that write text through Record, makes its calls, then runs frames so that posted reports arrive.
 * State such as readiness or the overlay changes inside the call, while callbacks come in a later
 * frame, so many tests check both before and after running frames. StartMax bundles profile,
 * handlers and initialization; tests about initialization itself do those steps by hand.
 */
#include "packages/sdk/max/MaxSdk.h"
#include "tests/packages/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using sdk::AdKind;
using namespace sdk::max;

// Records every MAX report as "<kind> <report> <unit> [detail]".
class MaxSdkTest : public SdkFixture {
protected:
    // Handlers outlive this call, so they capture kind by copy and reach Record through this. The
    // copy matters because kind is a reference to a caller's temporary string.
    void ListenTo(FullScreenAdCallbacks& callbacks, const std::string& kind) {
        callbacks.OnAdLoadedEvent +=
            [=, this](std::string unit, AdInfo) { Record(kind + " loaded " + unit); };
        callbacks.OnAdLoadFailedEvent += [=, this](std::string unit, ErrorInfo e) {
            Record(kind + " load failed " + unit + " " + ErrorCodeName(e.Code));
        };
        callbacks.OnAdDisplayedEvent +=
            [=, this](std::string unit, AdInfo) { Record(kind + " displayed " + unit); };
        callbacks.OnAdDisplayFailedEvent += [=, this](std::string unit, ErrorInfo e, AdInfo) {
            Record(kind + " display failed " + unit + " " + ErrorCodeName(e.Code));
        };
        callbacks.OnAdClickedEvent +=
            [=, this](std::string unit, AdInfo) { Record(kind + " clicked " + unit); };
        callbacks.OnAdHiddenEvent +=
            [=, this](std::string unit, AdInfo) { Record(kind + " hidden " + unit); };
    }

    // Listens to everything, then starts the SDK and waits for it.
    void StartMax(std::string_view profile = "{}") {
        // Comes first because it creates the runtime when there is none yet. Restarting the
        // runtime drops earlier handlers, so calling StartMax once per table case still gives one
        // report per event.
        UseProfile(profile);
        ListenTo(MaxSdkCallbacks::Interstitial(), "inter");
        ListenTo(MaxSdkCallbacks::Rewarded(), "rewarded");
        ListenTo(MaxSdkCallbacks::RewardedInterstitial(), "rinter");
        // Only the two rewarded kinds have a reward event. Its text leaves out the kind, so 1000
        // coins on unit "rewarded" reads "reward rewarded 1000 coins".
        for (auto* rewarded : {&MaxSdkCallbacks::Rewarded(), &MaxSdkCallbacks::RewardedInterstitial()}) {
            rewarded->OnAdReceivedRewardEvent += [this](std::string unit, Reward reward, AdInfo) {
                Record("reward " + unit + " " + std::to_string(reward.Amount) + " " + reward.Label);
            };
        }
        auto& banner = MaxSdkCallbacks::Banner();
        banner.OnAdLoadedEvent += [this](std::string unit, AdInfo) { Record("banner loaded " + unit); };
        banner.OnAdLoadFailedEvent += [this](std::string unit, ErrorInfo e) {
            Record("banner load failed " + unit + " " + ErrorCodeName(e.Code));
        };
        banner.OnAdClickedEvent += [this](std::string unit, AdInfo) { Record("banner clicked " + unit); };
        MaxSdk::SetSdkKey("sdk-key");
        MaxSdk::InitializeSdk();
        // One frame beyond the configured latency, so that the start is finished even when the
        // latency ends right on a frame boundary.
        RunSeconds(Host().Fill("max").initLatency + kFrame);
        // A failed ASSERT_TRUE leaves only this helper, not the test that called it, and the clear
        // below is then skipped.
        ASSERT_TRUE(MaxSdk::IsInitialized());
        reports_.clear();
    }

    // Starts a load and runs past the longest latency the profile allows, so the outcome is
    // reported whatever delay was drawn. It does not check for success: tests with a zero fill
    // rate use it to wait for failures.
    void LoadAndWait(AdKind kind, const std::string& unit) {
        if (kind == AdKind::Interstitial) MaxSdk::LoadInterstitial(unit);
        if (kind == AdKind::Rewarded) MaxSdk::LoadRewardedAd(unit);
        if (kind == AdKind::RewardedInterstitial) MaxSdk::LoadRewardedInterstitialAd(unit);
        RunSeconds(Host().Fill("max").loadLatencyMax + kFrame);
    }
};

TEST_F(MaxSdkTest, InitializationIsReportedAfterItsLatencyAndOnlyOnce) {
    UseProfile(R"({"initLatency": 0.25})");
    std::vector<bool> configurations;
    MaxSdkCallbacks::OnSdkInitializedEvent() +=
        [&](SdkConfiguration c) { configurations.push_back(c.IsSuccessfullyInitialized); };
    MaxSdk::SetSdkKey("sdk-key");
    MaxSdk::InitializeSdk();
    // The second call comes while the first is still pending; the one-element list below shows
    // that it adds no second report.
    MaxSdk::InitializeSdk();
    EXPECT_FALSE(MaxSdk::IsInitialized());
    // 0.125 s is 8 frames, short of the 16 that a latency of 0.25 s takes. The next 0.25 s brings
    // the total to 24 frames, well past it.
    RunSeconds(0.125);
    EXPECT_TRUE(configurations.empty());
    RunSeconds(0.25);
    EXPECT_EQ(configurations, std::vector<bool>{true});
    EXPECT_TRUE(MaxSdk::IsInitialized());
}

TEST_F(MaxSdkTest, WithoutAKeyInitializationFailsAndLoadsFail) {
    UseProfile("{}");
    ListenTo(MaxSdkCallbacks::Interstitial(), "inter");
    std::vector<bool> configurations;
    MaxSdkCallbacks::OnSdkInitializedEvent() +=
        [&](SdkConfiguration c) { configurations.push_back(c.IsSuccessfullyInitialized); };
    // The warning is logged inside the call, but the failed configuration reaches the callback
    // only once frames run.
    MaxSdk::InitializeSdk();
    EXPECT_EQ(WarningsContaining("InitializeSdk without an SDK key"), 1);
    RunSeconds(1.0);
    EXPECT_EQ(configurations, std::vector<bool>{false});
    EXPECT_FALSE(MaxSdk::IsInitialized());
    // A load before a successful start still answers through the failure callback, so a game
    // waiting for a result is not left hanging.
    MaxSdk::LoadInterstitial("inter");
    RunSeconds(1.0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"inter load failed inter Unspecified"});
}

TEST_F(MaxSdkTest, ALoadReportsWithinTheLatencyWindowNeverInTheCallingFrame) {
    StartMax(R"({"loadLatencyMin": 0.5, "loadLatencyMax": 1.0})");
    double calledAt = Host().Now();
    double loadedAt = -1.0;
    // A second handler on the same event, next to the one from StartMax. It notes the host time of
    // the report, and the starting value of -1 stands for not loaded yet.
    MaxSdkCallbacks::Interstitial().OnAdLoadedEvent += [&](std::string, AdInfo) { loadedAt = Host().Now(); };
    MaxSdk::LoadInterstitial("inter");
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter"));
    // 31 frames, one short of the minimum latency, so nothing may have loaded. The following 33
    // frames bring the total to 64, exactly the 1.0 s maximum.
    RunSeconds(0.5 - kFrame);
    EXPECT_LT(loadedAt, 0.0);
    RunSeconds(0.5 + kFrame);
    EXPECT_GE(loadedAt - calledAt, 0.5);
    EXPECT_LE(loadedAt - calledAt, 1.0 + kFrame);
    EXPECT_TRUE(MaxSdk::IsInterstitialReady("inter"));
    EXPECT_EQ(Count("inter loaded inter"), 1);
}

TEST_F(MaxSdkTest, LoadFailuresCarryTheirErrorNameForEveryFullScreenKind) {
    struct Case {
        const char* profile;
        AdKind kind;
        const char* expected;
    };
    // profile | kind | report
    const Case cases[] = {
        {R"({"fillRate": 0})", AdKind::Interstitial, "inter load failed unit NoFill"},
        {R"({"fillRate": 0})", AdKind::Rewarded, "rewarded load failed unit NoFill"},
        {R"({"fillRate": 0})", AdKind::RewardedInterstitial, "rinter load failed unit NoFill"},
        {R"({"networkErrorRate": 1})", AdKind::Interstitial, "inter load failed unit NetworkError"},
        {R"({"networks": {"max": {"fillRate": 0}}})", AdKind::Rewarded, "rewarded load failed unit NoFill"},
        {R"({"networks": {"unityads": {"fillRate": 0}}})", AdKind::Rewarded, "rewarded loaded unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case needs its own runtime, since the SDK state, handlers and host profile belong
        // to the old one. StartMax then clears the recorded reports, which a restart keeps.
        StartRuntime();
        StartMax(c.profile);
        LoadAndWait(c.kind, "unit");
        EXPECT_EQ(Reports(), std::vector<std::string>{c.expected});
    }
}

TEST_F(MaxSdkTest, AnInterstitialCoversTheGameForItsDurationThenReportsHidden) {
    StartMax(R"({"showDuration": 2})");
    LoadAndWait(AdKind::Interstitial, "inter");
    reports_.clear();

    MaxSdk::ShowInterstitial("inter", "GameComplete");
    // The overlay is up and the ad used up as soon as the call returns, before any frame. Only the
    // displayed report waits for the next frame.
    EXPECT_TRUE(Host().ShowingFullScreenAd());
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter")) << "a shown ad is used up";
    auto overlay = Host().CurrentOverlay();
    // Stops the test here if there is no overlay, because the lines below dereference it.
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->network, "AppLovin MAX");
    EXPECT_EQ(overlay->unit, "inter");
    EXPECT_EQ(overlay->kind, AdKind::Interstitial);
    EXPECT_TRUE(Reports().empty());

    RunFrames(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"inter displayed inter"});
    Host().ClickOverlay();
    // 126 frames after the first one make 127, one short of the 128 frames in 2 s, so the ad must
    // still be up. Three more frames take the total to 130, past the end.
    RunSeconds(2.0 - 2 * kFrame);
    EXPECT_TRUE(Host().ShowingFullScreenAd());
    EXPECT_FALSE(Saw("inter hidden inter"));
    RunSeconds(3 * kFrame);
    EXPECT_FALSE(Host().ShowingFullScreenAd());
    EXPECT_EQ(Reports(), (std::vector<std::string>{"inter displayed inter", "inter clicked inter",
                                                   "inter hidden inter"}));
}

// The whole report list is compared, so it fixes the order displayed, reward, hidden and also
// fails on a second reward. Hidden is expected in every case, paid or not, so a game can resume on
// it alone.
TEST_F(MaxSdkTest, ARewardedShowPaysOnceUnlessSkippedOrClosedEarly) {
    struct Case {
        const char* profile;
        bool closeEarly;
        bool paid;
    };
    // profile | player closes the overlay | reward reported
    const Case cases[] = {
        {R"({"skipRate": 0, "rewardLabel": "coins", "rewardAmount": 1000})", false, true},
        {R"({"skipRate": 1})", false, false},
        {R"({"skipRate": 0})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        StartRuntime();
        StartMax(c.profile);
        LoadAndWait(AdKind::Rewarded, "rewarded");
        reports_.clear();
        MaxSdk::ShowRewardedAd("rewarded");
        RunFrames(1);
        // Closes after the displayed report has arrived. With a skip rate of 0 the early close is
        // the only thing that can withhold the reward.
        if (c.closeEarly) Host().CloseOverlay();
        RunSeconds(5.0);
        std::vector<std::string> expected{"rewarded displayed rewarded"};
        if (c.paid) expected.push_back("reward rewarded 1000 coins");
        expected.push_back("rewarded hidden rewarded");
        EXPECT_EQ(Reports(), expected);
    }
}

TEST_F(MaxSdkTest, ShowingWhatIsNotReadyReportsADisplayFailure) {
    StartMax(R"({"showDuration": 2})");
    // This unit was never loaded. The refusal is not thrown or returned but reported one frame
    // later, like other outcomes.
    MaxSdk::ShowInterstitial("never-loaded");
    EXPECT_TRUE(Reports().empty());
    RunFrames(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"inter display failed never-loaded FullscreenAdNotReady"});
    EXPECT_FALSE(Host().ShowingFullScreenAd());

    reports_.clear();
    LoadAndWait(AdKind::Interstitial, "inter");
    LoadAndWait(AdKind::Rewarded, "rewarded");
    // Both ads are ready, so the second show can fail only because the first covers the screen.
    // The overlay check thus gives a different error name than a missing ad does.
    MaxSdk::ShowInterstitial("inter");
    MaxSdk::ShowRewardedAd("rewarded");
    RunFrames(1);
    EXPECT_TRUE(Saw("rewarded display failed rewarded FullscreenAdAlreadyShowing"));
    EXPECT_TRUE(MaxSdk::IsRewardedAdReady("rewarded")) << "a refused show keeps the ad";
}

TEST_F(MaxSdkTest, ASimulatedDisplayFailureShowsNothingAndUsesTheAdUp) {
    StartMax(R"({"displayFailureRate": 1})");
    LoadAndWait(AdKind::Interstitial, "inter");
    reports_.clear();
    MaxSdk::ShowInterstitial("inter");
    EXPECT_FALSE(Host().ShowingFullScreenAd());
    // Unlike a show refused because another ad is up, a simulated display failure consumes the
    // loaded ad, so the game has to load again before its next attempt.
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter"));
    RunFrames(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"inter display failed inter AdDisplayFailed"});
}

TEST_F(MaxSdkTest, ABannerMadeBeforeInitializationLoadsShowsHidesAndReportsClicks) {
    // StartMax cannot be used here, since it would initialize before the banner exists. The
    // profile still comes first, because it creates the runtime.
    UseProfile("{}");
    MaxSdkCallbacks::Banner().OnAdLoadedEvent +=
        [this](std::string unit, AdInfo) { Record("banner loaded " + unit); };
    MaxSdkCallbacks::Banner().OnAdClickedEvent +=
        [this](std::string unit, AdInfo) { Record("banner clicked " + unit); };
    // Creating, colouring and showing are all accepted before the key is set. The wish to be
    // visible is remembered, and the banner appears without another ShowBanner once it has loaded.
    MaxSdk::CreateBanner("banner", BannerPosition::TopCenter);
    MaxSdk::SetBannerBackgroundColor("banner", engine::Color::Black());
    MaxSdk::ShowBanner("banner");
    MaxSdk::SetSdkKey("sdk-key");
    MaxSdk::InitializeSdk();
    RunSeconds(0.5);
    EXPECT_TRUE(Host().VisibleBanners().empty()) << "not loaded yet";
    RunSeconds(1.5 + kFrame);
    EXPECT_EQ(Reports(), std::vector<std::string>{"banner loaded banner"});

    auto banners = Host().VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].network, "AppLovin MAX");
    EXPECT_EQ(banners[0].unit, "banner");
    EXPECT_EQ(banners[0].position, "TopCenter");
    EXPECT_EQ(banners[0].background.a, 1.0f);
    EXPECT_EQ(banners[0].background.r, 0.0f);

    EXPECT_TRUE(Host().ClickBanner("AppLovin MAX", "banner"));
    RunFrames(1);
    EXPECT_TRUE(Saw("banner clicked banner"));

    MaxSdk::HideBanner("banner");
    // Hiding and showing take effect inside the call, with no frame between them, and showing
    // again needs no new load.
    EXPECT_TRUE(Host().VisibleBanners().empty());
    MaxSdk::ShowBanner("banner");
    EXPECT_EQ(Host().VisibleBanners().size(), 1u);
    MaxSdk::DestroyBanner("banner");
    EXPECT_TRUE(Host().VisibleBanners().empty());
    // A destroyed banner is unknown again, so showing it only logs a warning. Its text names the
    // call and the unit.
    MaxSdk::ShowBanner("banner");
    EXPECT_EQ(WarningsContaining("ShowBanner(\"banner\"): no banner created"), 1);
}

TEST_F(MaxSdkTest, AFailedBannerTriesAgainAfterTheRetryTime) {
    StartMax(R"({"fillRate": 0, "bannerRetry": 4, "loadLatencyMin": 0.5, "loadLatencyMax": 0.5})");
    MaxSdk::CreateBanner("banner", BannerPosition::TopCenter);
    MaxSdk::ShowBanner("banner");
    // The load fails at about 0.5 s, which puts the retry at about 4.5 s and its result at about
    // 5.0 s.
    RunSeconds(1.0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"banner load failed banner NoFill"});

    // Changes a copy and hands it back, so the pending retry draws from a profile that always
    // fills. The checks then fall at 4.0 s, before the retry, and at 5.5 s, after its load.
    auto profile = Host().Profile();
    profile.Defaults().fillRate = 1.0;
    Host().SetProfile(profile);
    RunSeconds(3.0);
    EXPECT_FALSE(Saw("banner loaded banner")) << "the retry waits its time";
    RunSeconds(1.5);
    EXPECT_TRUE(Saw("banner loaded banner"));
    EXPECT_EQ(Host().VisibleBanners().size(), 1u);
}

TEST_F(MaxSdkTest, ErrorCodesAndPositionsHaveTheirNames) {
    EXPECT_STREQ(ErrorCodeName(ErrorCode::NoFill), "NoFill");
    EXPECT_STREQ(ErrorCodeName(ErrorCode::NetworkError), "NetworkError");
    EXPECT_STREQ(ErrorCodeName(ErrorCode::Unspecified), "Unspecified");
    // A value outside the enum falls back to "Unspecified" rather than null, so handlers can
    // append the name to a string without a check.
    EXPECT_STREQ(ErrorCodeName(static_cast<ErrorCode>(12345)), "Unspecified");
    EXPECT_STREQ(BannerPositionName(BannerPosition::TopCenter), "TopCenter");
}

TEST_F(MaxSdkTest, TheMediationDebuggerListsEveryUnit) {
    StartMax();
    LoadAndWait(AdKind::Interstitial, "inter");
    // No frames run after this load, which keeps the rewarded unit in its loading state while the
    // interstitial is already ready.
    MaxSdk::LoadRewardedAd("rewarded");
    MaxSdk::ShowMediationDebugger();
    EXPECT_TRUE(Logged().Contains("[MAX stand-in] Mediation debugger: SDK initialized, SDK key set"));
    EXPECT_TRUE(Logged().Contains("[MAX stand-in]   interstitial \"inter\": ready"));
    EXPECT_TRUE(Logged().Contains("[MAX stand-in]   rewarded ad \"rewarded\": loading"));
}

}  // namespace
}  // namespace sdk_tests
