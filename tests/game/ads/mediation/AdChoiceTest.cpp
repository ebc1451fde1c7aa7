#include <deque>
#include <set>
#include <vector>

#include "engine/core/GameRandom.h"

#include "tests/game/ads/mediation/MediationFixture.h"

namespace mediation_tests {
namespace {

using game::AdInitializer;
using game::AdvertisementEventType;
using game::AdvertisementType;
using T = AdvertisementType;

class AdChoiceTest : public MediationFixture {
  protected:
    // The types dispatched, from the "Trying To Show Ad" + type name lines.
    std::vector<std::string> Tried() const {
        std::vector<std::string> out;
        for (const std::string& rest : LinesAfter("Trying To Show Ad"))
            if (!rest.empty() && rest.find(' ') == std::string::npos) out.push_back(rest);
        return out;
    }
    // Draws the event with the given draws, in order.
    AdvertisementType DrawWith(const game::AdvertisementEvent& event, std::deque<int32_t> draws) {
        return event.GetRandomAdTypeShownThisTime(Rt().Store(), Rt().GetLog(), [&draws](int32_t n) {
            int32_t r = draws.empty() ? 0 : draws.front();
            if (!draws.empty()) draws.pop_front();
            EXPECT_LT(r, n);
            return r;
        });
    }
};

TEST_F(AdChoiceTest, TheDrawLandsInTheHalfOpenRangeOfItsEntry) {
    struct Case {
        std::vector<std::pair<T, int>> entries;
        int32_t draw;
        T expected;
    };
    // entries | draw | type
    const Case cases[] = {
        {{{T::UnityAd, 50}, {T::Admob, 50}}, 0, T::UnityAd},
        {{{T::UnityAd, 50}, {T::Admob, 50}}, 49, T::UnityAd},
        {{{T::UnityAd, 50}, {T::Admob, 50}}, 50, T::Admob},
        {{{T::UnityAd, 50}, {T::Admob, 50}}, 99, T::Admob},
        {{{T::UnityAd, 30}, {T::Vungle, 10}}, 39, T::Vungle},
        {{{T::AppLovin, 0}, {T::Vungle, 10}}, 0, T::Vungle},
        {{{T::AppLovin, 0}}, 0, T::NONE},
    };
    for (const Case& c : cases) {
        const auto& event = SetEvent(AdvertisementEventType::GameComplete, c.entries);
        EXPECT_EQ(DrawWith(event, {c.draw}), c.expected) << "draw " << c.draw;
    }
    const auto& event = SetEvent(AdvertisementEventType::GameComplete, {{T::UnityAd, 30}, {T::Vungle, 10}});
    EXPECT_EQ(event.MaximumPercentage, 40);
    EXPECT_TRUE(SetEvent(AdvertisementEventType::GameFail, {{T::AppLovin, 0}}).TestExistenceOfAdvertisement(T::AppLovin));
}

// The ad draws are game rules: they come from the game's one random source, which --seed seeds.
TEST_F(AdChoiceTest, TheDrawsComeFromTheGameRandomSourceAndRepeatWithItsSeed) {
    const auto& event = SetEvent(AdvertisementEventType::GameComplete,
                                 {{T::UnityAd, 25}, {T::Admob, 25}, {T::Vungle, 25}, {T::AppLovin, 25}});
    auto drawTwenty = [&] {
        std::vector<T> out;
        for (int i = 0; i < 20; ++i) out.push_back(event.GetRandomAdTypeShownThisTime(Rt()));
        return out;
    };
    Rt().Process<engine::GameRandom>().Seed(7);
    const std::vector<T> first = drawTwenty();
    Rt().Process<engine::GameRandom>().Seed(7);
    EXPECT_EQ(drawTwenty(), first);
    EXPECT_GT(std::set<T>(first.begin(), first.end()).size(), 1u);
}

TEST_F(AdChoiceTest, SkipCountsAreKeptPerEventInTheStore) {
    game::AdvertisementEvent complete = SetEvent(AdvertisementEventType::GameComplete, {{T::UnityAd, 100}}, 2);
    game::AdvertisementEvent fail = SetEvent(AdvertisementEventType::GameFail, {{T::Vungle, 100}}, 1);
    Handler().AdEvents = {complete, fail};
    std::vector<T> seen;
    for (int i = 0; i < 5; ++i) seen.push_back(Handler().GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameComplete));
    EXPECT_EQ(seen, (std::vector<T>{T::NONE, T::NONE, T::UnityAd, T::NONE, T::NONE}));
    EXPECT_EQ(Count("Have To Skip Ad 2 Times"), 1);
    EXPECT_EQ(Rt().Store().GetInt("GameCompleteSkipCount"), 2);
    // The other event's counter is its own, and the counters outlive the process.
    EXPECT_EQ(Handler().GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameFail), T::NONE);
    Restart();
    Handler().AdEvents = {complete, fail};
    EXPECT_EQ(Handler().GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameComplete), T::UnityAd);
    EXPECT_EQ(Handler().GetAdTypeToShowAtAdEvent(AdvertisementEventType::GameFail), T::Vungle);
    EXPECT_EQ(Handler().GetAdTypeToShowAtAdEvent(AdvertisementEventType::GamePause), T::NONE);
    EXPECT_TRUE(Logged().Contains("No Ad Event With Type GamePause Added. Please Ad One(If Required)"));
}

TEST_F(AdChoiceTest, IconAdDrawsAlwaysEnd) {
    // Only an icon entry: no interstitial, but the icon ad is listed.
    const auto& only = SetEvent(AdvertisementEventType::SelectionScene, {{T::IconAd, 0}});
    EXPECT_EQ(DrawWith(only, {0}), T::NONE);
    EXPECT_TRUE(Logged().Contains("Selection Screen None"));
    EXPECT_TRUE(Handler().TestExistanceIconAdAtAdEvent(AdvertisementEventType::SelectionScene));

    // An icon win draws again.
    const auto& mixed = SetEvent(AdvertisementEventType::GamePause, {{T::IconAd, 50}, {T::UnityAd, 50}});
    EXPECT_EQ(DrawWith(mixed, {10, 70}), T::UnityAd);
    EXPECT_EQ(Count("Was Selection Icon Ad, Looping Again"), 1);

    // All the weight on icon entries would draw for ever.
    const auto& iconsOnly = SetEvent(AdvertisementEventType::GamePause, {{T::IconAd, 60}, {T::IconAd, 40}, {T::UnityAd, 0}});
    EXPECT_EQ(DrawWith(iconsOnly, {}), T::NONE);
    EXPECT_TRUE(Logged().ContainsFragment("can only draw IconAd", engine::LogLevel::Warning));

    // A seeded random that keeps hitting the icon gives up after a bounded number of draws.
    const auto& heavy = SetEvent(AdvertisementEventType::GamePause, {{T::IconAd, 1000000}, {T::UnityAd, 1}});
    int draws = 0;
    heavy.GetRandomAdTypeShownThisTime(Rt().Store(), Rt().GetLog(), [&draws](int32_t) {
        ++draws;
        return 0;
    });
    EXPECT_EQ(draws, game::AdvertisementEvent::kMaxIconAdRedraws);
}

TEST_F(AdChoiceTest, TheMinimumDelayRunsOnGameTime) {
    Facade().AD_SHOW_DELAY = 60.0f;
    struct Case {
        float at;
        bool dispatched;
        const char* line;
    };
    // game time | dispatched | log line
    const Case cases[] = {
        {30.0f, false, "Cannot Show Ad This Time. Please Wait 30 (s)"},
        {61.0f, true, "Time Difference Between Last Ad Call is 61 AD_SHOW_DELAY 60"},
        {100.0f, false, "Cannot Show Ad This Time. Please Wait 21 (s)"},
        {121.0f, false, "Cannot Show Ad This Time. Please Wait 0 (s)"},
        {121.25f, true, "Time Difference Between Last Ad Call is 60.25 AD_SHOW_DELAY 60"},
    };
    for (const Case& c : cases) {
        RunGameSeconds(c.at - Rt().Clock().Time());
        ASSERT_EQ(Rt().Clock().Time(), c.at);
        ClearLog();
        AdInitializer::ShowAdWithAdEvent(T::AdColony);
        EXPECT_TRUE(Logged().Contains(c.line)) << c.at;
        EXPECT_EQ(Logged().Contains("Trying To Show AdColoney Ads"), c.dispatched) << c.at;
    }
    EXPECT_EQ(Facade().LastTime, 121.25f);
    // A paused game keeps the delay waiting: no game time passes.
    Rt().Clock().SetTimeScale(0.0f);
    RunFrames(400, 0.25f);
    ClearLog();
    AdInitializer::ShowAdWithAdEvent(T::AdColony);
    EXPECT_FALSE(Logged().Contains("Trying To Show AdColoney Ads"));
}

TEST_F(AdChoiceTest, TheFailureChainWalksTheOrderToItsLimit) {
    // Nothing is ready anywhere: the SDKs were never started.
    ASSERT_EQ(Handler().FailureStack,
              (std::vector<T>{T::Vungle, T::UnityAd, T::AppLovin, T::AdColony, T::Admob}));
    Facade().CurrentFailureIndex = 0;
    AdInitializer::ShowAdWithAdEventUnconditionally(T::UnityAd);
    const std::vector<std::string> expectedStart = {"UnityAd", "AppLovin", "AdColony", "Admob", "Vungle", "UnityAd"};
    std::vector<std::string> tried = Tried();
    ASSERT_GE(tried.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(tried.begin(), tried.begin() + 6), expectedStart);
    EXPECT_EQ(CountStartingWith("Ads Failed Till Now "), 10);
    EXPECT_EQ(Count("Ads Failed Till Now 10"), 1);
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN"), 1);
    EXPECT_TRUE(Logged().Contains("Next Ad To Show After Failure of AdColony is Admob"));
}

TEST_F(AdChoiceTest, TheNextNetworkAfterAFailure) {
    Handler().FailureStack = {T::AppLovin, T::UnityAd, T::Chartboost};
    struct Case {
        T failed;
        T next;
    };
    // failed | next (last wraps to first; missing gives Vungle)
    const Case cases[] = {{T::AppLovin, T::UnityAd}, {T::UnityAd, T::Chartboost}, {T::Chartboost, T::AppLovin},
                          {T::Admob, T::Vungle}, {T::NONE, T::Vungle}};
    for (const Case& c : cases)
        EXPECT_EQ(AdInitializer::FindNextAdEventToShowOnAdEventFailure(c.failed), c.next)
            << game::AdvertisementTypeName(c.failed);
}

TEST_F(AdChoiceTest, AFailureOrderWithoutCountingNetworksStillEnds) {
    Handler().FailureStack = {T::Admob, T::AdColony};
    AdInitializer::ShowAdWithAdEventUnconditionally(T::Admob);
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN"), 1);
    EXPECT_LE(Tried().size(), 5u);
    EXPECT_EQ(Facade().CurrentFailureIndex, 0);
    // Order entries that show nothing end the chain at once.
    Handler().FailureStack = {T::Admob, T::IconAd};
    ClearLog();
    AdInitializer::ShowAdWithAdEventUnconditionally(T::Admob);
    EXPECT_EQ(Tried(), (std::vector<std::string>{"Admob", "IconAd"}));
}

TEST_F(AdChoiceTest, RemoveAdsOneStopsInterstitialsButNotBanners) {
    struct Case {
        int removeAds;
        bool attempted;
    };
    // stored "RemoveAds" | interstitial attempted
    const Case cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        Rt().Store().SetInt("RemoveAds", c.removeAds);
        ClearLog();
        AdInitializer::ShowAdWithAdEventUnconditionally(T::UnityAd);
        AdInitializer::ShowVungleAd();
        AdInitializer::ShowAppLovinInterstetial();
        EXPECT_EQ(Logged().Contains("Trying To Show Unity Ads"), c.attempted) << c.removeAds;
        EXPECT_EQ(Logged().Contains("Trying To Show Vungle Ads"), c.attempted) << c.removeAds;
        EXPECT_EQ(Logged().Contains("Trying To Show AppLovin Ads"), c.attempted) << c.removeAds;
        AdInitializer::ShowBannerView();
        EXPECT_TRUE(Logged().Contains(" Is UnityAds Banner Add Loaded False")) << c.removeAds;
    }
}

TEST_F(AdChoiceTest, BannersFollowTheirOwnFixedOrder) {
    AdInitializer::ShowBannerView();
    EXPECT_EQ(Tried(), (std::vector<std::string>{"UnityAd", "AppLovin", "Admob"}));
    EXPECT_EQ(CountStartingWith("Banner Ads Failed Till Now "), 2);
    EXPECT_TRUE(Logged().Contains(" Is AppLovin Banner Add Loaded False"));
    struct Case {
        int failed;
        T next;
    };
    // failed (enumeration value) | next banner
    const Case cases[] = {{0, T::NONE},    {1, T::AdColony}, {2, T::Vungle}, {3, T::AppLovin}, {4, T::Admob},
                          {5, T::Chartboost}, {6, T::UnityAd}, {7, T::NONE},  {42, T::NONE}};
    for (const Case& c : cases)
        EXPECT_EQ(AdInitializer::FindNextBannerAdEventToShowOnAdEventFailure(static_cast<T>(c.failed)), c.next)
            << c.failed;
    // A Vungle request walks Vungle, Unity Ads, AppLovin MAX and stops at the banner limit when lower.
    Facade().TotalBannerFailuresToTest = 2;
    ClearLog();
    Facade().CurrentBannerFailureIndex = 0;
    AdInitializer::ShowBannerAdWithAdEventUnconditionally(T::Vungle);
    EXPECT_EQ(Tried(), (std::vector<std::string>{"Vungle", "UnityAd"}));
    EXPECT_EQ(Count("Reached Failure Limit, NO AD SHOWN"), 1);
}

}  // namespace
}  // namespace mediation_tests
