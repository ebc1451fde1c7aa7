/*
 * Tests the Unity Ads calls, whose results go to listener objects rather than events. The test
 * class implements the three listener interfaces itself, passes this to each call and turns every
 * callback into a report line. As with MAX, calls change state at once and callbacks arrive in
 * later frames, so each test runs frames before comparing lists. Banners differ: they take
 * callbacks in option structs, separately for loading and for showing.
 */
#include "packages/sdk/unityads/Advertisement.h"
#include "tests/packages/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::unityads;

// The SDK gets plain pointers to this object as listener. The fixture's destructor destroys the
// runtime while the base part still exists, but the listener overrides are gone by then, so tests
// run their pending callbacks before they end.
class UnityAdsTest : public SdkFixture,
                     public IUnityAdsInitializationListener,
                     public IUnityAdsLoadListener,
                     public IUnityAdsShowListener {
protected:
    void OnInitializationComplete() override { Record("init complete"); }
    void OnInitializationFailed(UnityAdsInitializationError error, std::string message) override {
        Record(std::string("init failed ") + InitializationErrorName(error) + " " + message);
    }
    void OnUnityAdsAdLoaded(std::string placementId) override { Record("loaded " + placementId); }
    void OnUnityAdsFailedToLoad(std::string placementId, UnityAdsLoadError error,
                                std::string message) override {
        Record("load failed " + placementId + " " + LoadErrorName(error) + " " + message);
    }
    void OnUnityAdsShowFailure(std::string placementId, UnityAdsShowError error, std::string) override {
        Record("show failed " + placementId + " " + ShowErrorName(error));
    }
    void OnUnityAdsShowStart(std::string placementId) override { Record("start " + placementId); }
    void OnUnityAdsShowClick(std::string placementId) override { Record("click " + placementId); }
    void OnUnityAdsShowComplete(std::string placementId, UnityAdsShowCompletionState state) override {
        Record("complete " + placementId + " " + CompletionStateName(state));
    }

    // Starts with test mode off and waits one frame beyond the latency. The "init complete" line
    // this produces is cleared, so tests begin with an empty list.
    void StartUnity(std::string_view profile = "{}") {
        UseProfile(profile);
        Advertisement::Initialize("1234567", false, this);
        RunSeconds(Host().Fill("unityads").initLatency + kFrame);
        ASSERT_TRUE(Advertisement::isInitialized());
        reports_.clear();
    }
    // Waits for the longest possible latency plus a frame. The result, loaded or failed, stays in
    // the report list, so callers that want only later reports clear it.
    void LoadAndWait(const std::string& placement) {
        Advertisement::Load(placement, this);
        RunSeconds(Host().Fill("unityads").loadLatencyMax + kFrame);
    }
};

TEST_F(UnityAdsTest, InitializationTellsEveryListenerInALaterFrame) {
    struct Second : IUnityAdsInitializationListener {
        void OnInitializationComplete() override { ++completed; }
        void OnInitializationFailed(UnityAdsInitializationError, std::string) override {}
        int completed = 0;
    } second;
    UseProfile(R"({"initLatency": 0.25})");
    Advertisement::Initialize("1234567", true, this);
    // The same listener registers twice while the start is pending but hears once; the different
    // listener on the next line is told as well. Listeners are therefore told apart by identity,
    // not by call.
    Advertisement::Initialize("1234567", true, this);
    Advertisement::Initialize("1234567", true, &second);
    EXPECT_FALSE(Advertisement::isInitialized());
    RunSeconds(0.5);
    // 0.25 s is frame 16 at 64 frames a second.
    EXPECT_EQ(ReportsWithFrames(), std::vector<std::string>{"16: init complete"});
    EXPECT_EQ(second.completed, 1);
    // The SDK is already running, so there is no latency to wait out: one frame is enough, where
    // the first start took 16.
    Advertisement::Initialize("1234567", true, &second);
    RunFrames(1);
    EXPECT_EQ(second.completed, 2) << "a listener after the start hears at once";
    EXPECT_TRUE(Logged().ContainsFragment("test mode on", engine::LogLevel::Info));
}

// Calls Initialize directly because StartUnity asserts that the start succeeds. An empty game ID
// is refused for its argument, while the failure rate of 1 makes a valid one fail.
TEST_F(UnityAdsTest, InitializationFailuresCarryTheirErrorName) {
    struct Case {
        const char* profile;
        const char* gameId;
        const char* expected;
    };
    // profile | game id | report
    const Case cases[] = {
        {"{}", "", "init failed INVALID_ARGUMENT Game ID is empty"},
        {R"({"initFailureRate": 1})", "1234567",
         "init failed INTERNAL_ERROR Simulated initialization failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        StartRuntime();
        // Restarting the runtime keeps reports_, so without this the second case would also see
        // the first case's line.
        reports_.clear();
        UseProfile(c.profile);
        Advertisement::Initialize(c.gameId, false, this);
        RunSeconds(1.0);
        EXPECT_EQ(Reports(), std::vector<std::string>{c.expected});
        EXPECT_FALSE(Advertisement::isInitialized());
    }
}

TEST_F(UnityAdsTest, LoadsReportLoadedOrTheirFailure) {
    struct Case {
        const char* profile;
        bool initialize;
        const char* expected;
    };
    // profile | initialized first | report
    const Case cases[] = {
        {"{}", true, "loaded Interstitial_Android"},
        {R"({"fillRate": 0})", true,
         "load failed Interstitial_Android NO_FILL No fill for placement Interstitial_Android"},
        {R"({"networkErrorRate": 1})", true, "load failed Interstitial_Android TIMEOUT Network timeout"},
        {"{}", false, "load failed Interstitial_Android INITIALIZE_FAILED Unity Ads is not initialized"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        StartRuntime();
        // Both branches set the profile; only the first also starts the SDK. The clear that
        // follows covers both.
        if (c.initialize)
            StartUnity(c.profile);
        else
            UseProfile(c.profile);
        reports_.clear();
        Advertisement::Load("Interstitial_Android", this);
        // Even a load that is bound to fail, such as one before initialization, does not call the
        // listener from inside Load.
        EXPECT_TRUE(Reports().empty());
        RunSeconds(2.0);
        EXPECT_EQ(Reports(), std::vector<std::string>{c.expected});
    }
}

TEST_F(UnityAdsTest, AShowStartsCoversTheGameAndCompletesOrIsSkipped) {
    struct Case {
        const char* profile;
        const char* placement;
        const char* completion;
    };
    // profile | placement | completion state
    const Case cases[] = {
        {R"({"skipRate": 0})", "Rewarded_Android", "COMPLETED"},
        {R"({"skipRate": 1})", "Rewarded_Android", "SKIPPED"},
        // Interstitials are not skipped by the profile: the skip rate is about rewarded videos.
        {R"({"skipRate": 1})", "Interstitial_Android", "COMPLETED"},
        {R"({"skipRate": 1, "rewardedUnits": ["Bonus"]})", "Bonus", "SKIPPED"},
    };
    for (const auto& c : cases) {
        // The profile alone would not identify a case, since two rows share the same one.
        SCOPED_TRACE(std::string(c.profile) + " " + c.placement);
        StartRuntime();
        StartUnity(c.profile);
        LoadAndWait(c.placement);
        reports_.clear();
        Advertisement::Show(c.placement, this);
        // The overlay is present before any frame has run. Asserting first keeps the dereference
        // on the next line valid.
        ASSERT_TRUE(Host().CurrentOverlay());
        EXPECT_EQ(Host().CurrentOverlay()->network, "Unity Ads");
        // Lets the start report arrive before the click, which gives the expected order start,
        // click, complete.
        RunFrames(1);
        Host().ClickOverlay();
        RunSeconds(4.0);
        std::string placement = c.placement;
        // The click neither ends the ad nor changes its completion state. There is no separate
        // reward callback, so a game decides on payment from COMPLETED or SKIPPED.
        EXPECT_EQ(Reports(), (std::vector<std::string>{"start " + placement, "click " + placement,
                                                       "complete " + placement + " " + c.completion}));
        EXPECT_FALSE(Host().ShowingFullScreenAd());
    }
}

TEST_F(UnityAdsTest, ShowingWhatIsNotLoadedReportsNotReady) {
    StartUnity();
    Advertisement::Show("Rewarded_Android", this);
    RunFrames(1);
    LoadAndWait("Rewarded_Android");
    // Two shows with no frame between them. The first takes the loaded ad at once, so the second
    // is refused as NOT_READY even though an ad is also on screen. Both reports then arrive in
    // call order.
    Advertisement::Show("Rewarded_Android", this);
    Advertisement::Show("Rewarded_Android", this);
    RunFrames(1);
    // The second show finds the first one's ad used up.
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"show failed Rewarded_Android NOT_READY", "loaded Rewarded_Android",
                                        "start Rewarded_Android", "show failed Rewarded_Android NOT_READY"}));
}

TEST_F(UnityAdsTest, TheBannerLoadsShowsAndHidesWithItsCallbacks) {
    StartUnity();
    BannerLoadOptions load;
    load.loadCallback = [this] { Record("banner loaded"); };
    load.errorCallback = [this](std::string message) { Record("banner error " + message); };
    BannerOptions show;
    show.showCallback = [this] { Record("banner shown"); };
    show.hideCallback = [this] { Record("banner hidden"); };
    show.clickCallback = [this] { Record("banner clicked"); };

    Advertisement::Banner::SetPosition(BannerPosition::TOP_CENTER);
    // Loading alone shows nothing: the banner is loaded after the wait, yet the visible list stays
    // empty until Show.
    Advertisement::Banner::Load("Banner_Android", load);
    RunSeconds(2.0);
    EXPECT_TRUE(Advertisement::Banner::isLoaded());
    EXPECT_TRUE(Host().VisibleBanners().empty());

    Advertisement::Banner::Show("Banner_Android", show);
    // Show puts a loaded banner on screen within the call, at the position set earlier. Its shown
    // callback still waits for a frame, which is why the click report comes after it.
    auto banners = Host().VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].position, "TOP_CENTER");
    Host().ClickBanner("Unity Ads", "Banner_Android");
    RunFrames(1);

    Advertisement::Banner::Hide();
    RunFrames(1);
    EXPECT_TRUE(Host().VisibleBanners().empty());
    EXPECT_TRUE(Advertisement::Banner::isLoaded()) << "hiding keeps the banner";
    // Passing true also discards the loaded banner, and isLoaded turns false without a frame. No
    // frame runs afterwards, so the list below covers only the first Hide.
    Advertisement::Banner::Hide(true);
    EXPECT_FALSE(Advertisement::Banner::isLoaded());

    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"banner loaded", "banner shown", "banner clicked", "banner hidden"}));
}

TEST_F(UnityAdsTest, ABannerWithoutFillCallsItsErrorCallbackAndShowingAnUnloadedOneLoadsItFirst) {
    StartUnity(R"({"fillRate": 0})");
    BannerLoadOptions load;
    load.errorCallback = [this](std::string message) { Record("banner error " + message); };
    Advertisement::Banner::Load("Banner_Android", load);
    RunSeconds(2.0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"banner error No fill for placement Banner_Android"});
    EXPECT_FALSE(Advertisement::Banner::isLoaded());

    // Swaps in a profile that always fills, so the load started by Show can succeed where the
    // explicit one failed.
    auto profile = Host().Profile();
    profile.Defaults().fillRate = 1.0;
    Host().SetProfile(profile);
    BannerOptions show;
    show.showCallback = [this] { Record("banner shown"); };
    Advertisement::Banner::Show("Banner_Android", show);
    // Show found nothing loaded and started a load, so the banner cannot be visible yet. It
    // appears and calls showCallback once that load finishes, with no second Show.
    EXPECT_TRUE(Host().VisibleBanners().empty());
    RunSeconds(2.0);
    EXPECT_TRUE(Saw("banner shown"));
    EXPECT_EQ(Host().VisibleBanners().size(), 1u);
}

// The reports in the other tests are built from these names, so changing a spelling also breaks
// their expected strings.
TEST_F(UnityAdsTest, ErrorEnumsHaveTheirNames) {
    EXPECT_STREQ(LoadErrorName(UnityAdsLoadError::NO_FILL), "NO_FILL");
    EXPECT_STREQ(LoadErrorName(UnityAdsLoadError::INTERNAL_ERROR), "INTERNAL_ERROR");
    EXPECT_STREQ(ShowErrorName(UnityAdsShowError::NOT_READY), "NOT_READY");
    EXPECT_STREQ(InitializationErrorName(UnityAdsInitializationError::AD_BLOCKER_DETECTED),
                 "AD_BLOCKER_DETECTED");
    EXPECT_STREQ(CompletionStateName(UnityAdsShowCompletionState::UNKNOWN), "UNKNOWN");
}

}  // namespace
}  // namespace sdk_tests
