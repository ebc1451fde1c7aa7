/*
 * Drives the static Chartboost interface through simulated time and compares the callbacks,
 * recorded as short texts, with the expected sequence. A test first sets the profile that fixes
 * delays and show length, then adds its listeners and credentials, and only then calls Create, so
 * that the session's outcome is recorded too. Time moves on through RunSeconds and RunFrames, and
 * the waits are chosen to outlast the delays in the profile.
 */
#include "packages/sdk/chartboost/CBSettings.h"
#include "packages/sdk/chartboost/Chartboost.h"
#include "tests/packages/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::chartboost;

class ChartboostTest : public SdkFixture {
protected:
    // Each handler turns one callback into a line that starts with what happened and, for ad
    // callbacks, names the location, as in "failed Default NoAdFound". The tests compare whole
    // lists of these, so changing a wording here breaks their expectations.
    void Listen() {
        Chartboost::didInitialize() += [this](bool ok) { Record(ok ? "initialized" : "init failed"); };
        Chartboost::didCacheInterstitial() += [this](CBLocation l) { Record("cached " + l.ToString()); };
        Chartboost::didFailToLoadInterstitial() += [this](CBLocation l, CBImpressionError e) {
            Record("failed " + l.ToString() + " " + ImpressionErrorName(e));
        };
        Chartboost::didDisplayInterstitial() += [this](CBLocation l) { Record("displayed " + l.ToString()); };
        Chartboost::didClickInterstitial() += [this](CBLocation l) { Record("clicked " + l.ToString()); };
        Chartboost::didCloseInterstitial() += [this](CBLocation l) { Record("closed " + l.ToString()); };
        Chartboost::didDismissInterstitial() += [this](CBLocation l) { Record("dismissed " + l.ToString()); };
        Chartboost::didCacheMoreApps() +=
            [this](CBLocation l) { Record("more apps cached " + l.ToString()); };
        Chartboost::didDismissMoreApps() +=
            [this](CBLocation l) { Record("more apps dismissed " + l.ToString()); };
    }
    // Has to run before Create, which warns and ends in a failed session when neither value is
    // set.
    void Credentials() {
        CBSettings::setAppId("cb-app");
        CBSettings::setAppSignature("cb-signature");
    }
};

TEST_F(ChartboostTest, CreateMakesAPersistentObjectAndCachesAskedForAtOnceWaitForTheSession) {
    // Equal minimum and maximum pin the load time to exactly 1 s, which makes the finishing time
    // predictable.
    UseProfile(R"({"initLatency": 0.5, "loadLatencyMin": 1, "loadLatencyMax": 1})");
    Listen();
    Credentials();
    Chartboost::Create();
    // Both requests are made while the session is still starting. They are held rather than
    // refused, and load once it is up.
    Chartboost::cacheMoreApps(CBLocation::Default);
    Chartboost::cacheInterstitial(CBLocation::Default);
    EXPECT_NE(Rt().Scenes().PersistentScene().FindObjectOfType<Chartboost>(), nullptr);
    EXPECT_EQ(Rt().Find("Chartboost")->GetComponent<Chartboost>(), Rt().FindObjectOfType<Chartboost>());
    // 0.5 s for the session plus 1 s for the load makes 1.5 s; the extra frame keeps a load due
    // right at the end inside the wait.
    RunSeconds(1.5 + kFrame);
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"initialized", "more apps cached Default", "cached Default"}));
    EXPECT_TRUE(Chartboost::hasInterstitial(CBLocation::Default));
    EXPECT_TRUE(Chartboost::hasMoreApps(CBLocation::Default));
    // The cache is kept per location, so filling Default leaves MainMenu empty.
    EXPECT_FALSE(Chartboost::hasInterstitial(CBLocation::MainMenu));

    // Replacing the object, as the game does at start-up, keeps the session and the cache.
    Rt().Destroy(Rt().Find("Chartboost"));
    Chartboost::Create();
    RunFrames(1);
    EXPECT_TRUE(Chartboost::isInitialized());
    EXPECT_TRUE(Chartboost::hasInterstitial(CBLocation::Default));
    // Still one after the second Create: the running session is taken over and not announced
    // again.
    EXPECT_EQ(Count("initialized"), 1);
}

TEST_F(ChartboostTest, WithoutCredentialsTheSessionFailsAndCachesFail) {
    UseProfile("{}");
    Listen();
    Chartboost::Create();
    EXPECT_EQ(WarningsContaining("Create without an app id and signature"), 1);
    Chartboost::cacheInterstitial(CBLocation::Default);
    RunSeconds(1.0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"init failed", "failed Default SessionNotStarted"}));
    EXPECT_FALSE(Chartboost::isInitialized());
}

TEST_F(ChartboostTest, AShownInterstitialDisplaysThenClosesAndIsDismissed) {
    // Load times stay at their defaults here, hence the roomy 2.5 s wait before the ad is shown.
    UseProfile(R"({"showDuration": 2})");
    Listen();
    Credentials();
    Chartboost::Create();
    Chartboost::cacheInterstitial(CBLocation::Default);
    RunSeconds(2.5);
    // Drops the session and cache reports, leaving only those of the show to compare.
    reports_.clear();

    Chartboost::showInterstitial(CBLocation::Default);
    EXPECT_TRUE(Chartboost::isAnyViewVisible());
    EXPECT_EQ(Host().CurrentOverlay()->network, "Chartboost");
    // The cached ad is used up by the show call itself, not when the overlay closes.
    EXPECT_FALSE(Chartboost::hasInterstitial(CBLocation::Default));
    RunFrames(1);
    Host().ClickOverlay();
    // Longer than the 2 s show duration, so the overlay goes away by itself; the click does not
    // replace the close and dismiss reports.
    RunSeconds(2.5);
    EXPECT_FALSE(Chartboost::isAnyViewVisible());
    EXPECT_EQ(Reports(), (std::vector<std::string>{"displayed Default", "clicked Default", "closed Default",
                                                   "dismissed Default"}));

    reports_.clear();
    // Nothing was cached after the first show, so this one has no ad to use and reports a failure
    // instead of displaying.
    Chartboost::showInterstitial(CBLocation::Default);
    RunFrames(1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"failed Default NoAdFound"});
}

TEST_F(ChartboostTest, TheMoreAppsPageShowsFullScreenAndIsDismissed) {
    UseProfile(R"({"showDuration": 1})");
    Listen();
    Credentials();
    Chartboost::Create();
    Chartboost::cacheMoreApps(CBLocation::Default);
    RunSeconds(2.5);
    Chartboost::showMoreApps(CBLocation::Default);
    // Stops the test here if no page is up, because the next line reads through the overlay.
    ASSERT_TRUE(Host().CurrentOverlay());
    EXPECT_EQ(Host().CurrentOverlay()->kind, sdk::AdKind::MoreApps);
    RunSeconds(1.5);
    // The page produces no interstitial reports: the list would show a stray "displayed" or
    // "closed" line.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"initialized", "more apps cached Default",
                                                   "more apps dismissed Default"}));
}

TEST_F(ChartboostTest, LocationsCompareByName) {
    EXPECT_EQ(CBLocation::Default.ToString(), "Default");
    EXPECT_EQ(CBLocation::locationFromName("Default"), CBLocation::Default);
    EXPECT_NE(CBLocation::MainMenu, CBLocation::Default);
    // Compares the characters; comparing the two pointers would say nothing about the text.
    EXPECT_STREQ(ImpressionErrorName(CBImpressionError::NoAdFound), "NoAdFound");
}

}  // namespace
}  // namespace sdk_tests
