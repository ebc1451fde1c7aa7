#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/config/SettingsServer.h"
#include "game/ads/mediation/BannerDisplayManager.h"
#include "game/ads/networks/UnityAdsHandler.h"
#include "tests/game/ads/config/SettingsServerStub.h"
#include "tests/game/ads/mediation/MediationFixture.h"

namespace mediation_tests {
namespace {

using game::AdInitializer;

const std::string kServerFile = R"(<KIRO_SERVER><ApplicationBrandName Value="Velmora" /><AdShowDelay Value="30" />
<Advertisement Name="GameComplete"><SkipCount>0</SkipCount><AdvertisementType Name="UnityAd"><Percentage>100</Percentage></AdvertisementType></Advertisement>
<UpdateVersionDialogue><SkipCount>0</SkipCount><Text>New trucks!</Text><LiveVersion Value="1.3" /></UpdateVersionDialogue>
<PrivacyDialogue><Text>We care</Text><PrivacyURL>https://privacy.example/policy</PrivacyURL></PrivacyDialogue>
</KIRO_SERVER>)";

const std::string kBrandFile = R"(<Brands><Brand Name="Velmora"><MoreAppURL_Android Value="https://play.example/dev" />
<Youtube_URL Value="https://youtube.example/velmora" /><AppLovinAppID Value="max-key" /></Brand></Brands>)";

class AdFacadeTest : public MediationFixture {
  protected:
    // Runs frames until `done` or 10 s of wall time; false on the time limit.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void ServeAndPoint() {
        server_.Serve(Settings().ANDROID_PACKAGE + ".xml", kServerFile);
        server_.Serve("ApplicationBrands.xml", kBrandFile);
        ASSERT_TRUE(Rt().Process<game::SettingsServer>().SetBaseAddress(server_.BaseUrl()));
    }
    // Sets up the facade's dialogue state and runs the decisions as a start-up would.
    void Launch(const std::string& bundleVersion, float liveVersion, int skipCount) {
        Settings().BUNDLE_VERSION = bundleVersion;
        Facade().ShouldShowUpdateDialogue = true;
        Facade().UpdateDialogueVersion = liveVersion;
        Facade().UpdateDialogueSkipCount = skipCount;
        Facade().initialized = true;  // no download: the decisions only
        AddFacade().LoadAds();
    }

    testing_support::SettingsServerStub server_;
};

TEST_F(AdFacadeTest, TheStartUpRunsOncePerProcessOverTheDownloads) {
    ServeAndPoint();
    AddFacade();
    EXPECT_EQ(Rt().Platform().TargetFrameRate(), 30);
    EXPECT_EQ(Rt().Store().GetInt("TotalLevels"), 12);
    ASSERT_TRUE(RunUntil([&] { return Facade().initialized; }));
    EXPECT_EQ(Facade().AD_SHOW_DELAY, 30.0f);
    EXPECT_EQ(Facade().SelectedBrand().MoreAppURL_Android, "https://play.example/dev");
    EXPECT_TRUE(Facade().WillShowPrivacyDialogue);
    EXPECT_EQ(Rt().Store().GetInt("PrivacyPolicy"), 1);
    for (const char* line : {"****************** Advertisement Start ******************", "Tryng Onlien File Read",
                             "Ads Are Initialized False", "Will Initialize ads now", "All Ad Ids Are Initialized",
                             "Initializing Ads", "AppLovin Init 1", "Init Flurry", "Adinitializer Initialized True",
                             "All Ads Are Loaded"})
        EXPECT_EQ(Count(line), 1) << line;
    EXPECT_FALSE(Logged().ContainsFragment("max-key", engine::LogLevel::Info));
    ASSERT_TRUE(RunUntil([&] { return game::UnityAdsHandler::Instance(Rt()).IsAdLoaded(); }));

    // A later scene's facade only becomes the current instance.
    AdInitializer& second = AddFacade("SecondFacade");
    RunFrames(10);
    EXPECT_EQ(Rt().Process<AdInitializer::State>().intance.Get(), &second);
    EXPECT_EQ(server_.Hits(Settings().ANDROID_PACKAGE + ".xml"), 1);
    EXPECT_EQ(Count("Init Flurry"), 1);

    // The scene got a banner manager that requests a banner every 5 s.
    auto* banner = Rt().ActiveScene().FindObjectOfType<game::BannerDisplayManager>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetObject().Name(), "BannerDisplayManager");
}

TEST_F(AdFacadeTest, HooksBeforeTheStartUpShowNothingAndDoNotStopIt) {
    ServeAndPoint();
    AdInitializer::ShowGameCompleteScreenAdd();
    AdInitializer::ShowBannerView();
    AddFacade();
    AdInitializer::ShowGameFaillScreenAdd();
    ASSERT_TRUE(RunUntil([&] { return Facade().initialized; }));
    EXPECT_TRUE(Logged().Contains("Trying To Show AdGameComplete"));
}

TEST_F(AdFacadeTest, TheUpdateDialogueDecision) {
    struct Case {
        const char* bundleVersion;
        float live;
        bool due;
    };
    // BUNDLE_VERSION | live version | update dialogue due
    const Case cases[] = {{"1.2", 1.2f, false}, {"1.2", 1.3f, true}, {"1.4", 1.3f, false},
                          {"1.2.3", 9.0f, false}, {"beta", 9.0f, false}};
    for (const Case& c : cases) {
        Restart();
        Launch(c.bundleVersion, c.live, 0);
        EXPECT_EQ(Facade().WillShowUpdateDialogueOnMainMenu, c.due) << c.bundleVersion << " vs " << c.live;
    }
    EXPECT_TRUE(Logged().ContainsFragment("BUNDLE_VERSION \"beta\" is not a number", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged().Contains("Adinitializer Initialized True"));
}

TEST_F(AdFacadeTest, UpdateSkipCountAndOnceOnlyDialoguesAcrossLaunches) {
    struct Launched {
        bool update;
        int storedSkip;
    };
    const Launched expected[] = {{false, 1}, {false, 2}, {true, 0}, {false, 1}};
    for (const Launched& e : expected) {
        Restart();
        Facade().ShouldShowInformationDialogue = true;
        Facade().InformationDialogueVersion = 2.0f;
        Launch("1.2", 1.3f, 2);
        EXPECT_EQ(Facade().WillShowUpdateDialogueOnMainMenu, e.update);
        EXPECT_EQ(Rt().Store().GetInt("UpdateDialogueSkip"), e.storedSkip);
    }
    EXPECT_FALSE(Facade().WillShowInformationDialogue);
    Restart();
    Facade().ShouldShowInformationDialogue = true;
    Facade().InformationDialogueVersion = 2.5f;
    Launch("1.2", 1.0f, 0);
    EXPECT_TRUE(Facade().WillShowInformationDialogue);
    EXPECT_EQ(Rt().Store().GetInt("InformationVersion2.5"), 1);
    EXPECT_EQ(Rt().Store().GetInt("InformationVersion2"), 1);
}

TEST_F(AdFacadeTest, NonStaticTwinsCallTheirHooks) {
    AdInitializer& facade = AddFacade();
    struct Case {
        const char* message;
        const char* line;
    };
    // twin | line its hook logs
    const Case cases[] = {
        {"ShowStartButtonPressAddNonStatic", "Trying To Show AdPlayButtonPress"},
        {"ShowGamePlayStartAddNonStatic", "Trying To Show AdGameplayStart"},
        {"ShowGamePausedAddNonStatic", "Trying To Show AdGamePause"},
        {"ShowGameCompleteScreenAddNonStatic", "Trying To Show AdGameComplete"},
        {"ShowGameFaillScreenAddNonStatic", "Trying To Show AdGameFail"},
        {"ShowBackToMainMenuScreenAddNonStatic", "Trying To Show AdGameplayHome"},
        {"ShowSelectionScreenEntredAdNonStatic", "Trying To Show AdSelectionScene"},
        {"ShowGameStartedAddNonStatic", "Trying To Show AdGameStart"},
        {"HideBannerViewNonStatic", "Hide Banner"},
    };
    for (const Case& c : cases) {
        ClearLog();
        facade.GetObject().SendMessage(c.message);
        EXPECT_EQ(Count(c.line), 1) << c.message;
    }
}

TEST_F(AdFacadeTest, LinksGoToThePlatformAndEventsToFlurry) {
    Settings().BUNDLE_VERSION = "1.2";
    Facade().SelectedBrand().Youtube_URL = "https://youtube.example/velmora";
    Facade().PrivacyDialogueURL = "https://privacy.example/policy";
    AdInitializer& facade = AddFacade();
    facade.FLURRY_API_ANDROID = "flurry-key";
    facade.InitFlurry();
    AdInitializer::YoutubeButtonClick();
    AdInitializer::PrivacyPolicyButtonPress();
    AdInitializer::RateUsButtonPress();
    EXPECT_EQ(Rt().Platform().OpenedUrls(),
              (std::vector<std::string>{"https://youtube.example/velmora", "https://privacy.example/policy",
                                        "market://details?id=" + Settings().ANDROID_PACKAGE}));
    EXPECT_TRUE(Logged().Contains("Opening Youtube https://youtube.example/velmora"));

    AdInitializer::LogFlurryEvent("GameComplete");
    EXPECT_TRUE(Logged().Contains("Loging Flurry EventGameComplete v 1.2"));
    EXPECT_TRUE(Logged().Contains("Event StatusFlurryEventRecorded"));
    AdInitializer::ShowGamePlayStartAdd();
    AdInitializer::ShowGameCompleteScreenAdd();
    std::ifstream in(Rt().Paths().PersistentDataFolder() / "analytics-events.jsonl");
    std::stringstream events;
    events << in.rdbuf();
    EXPECT_NE(events.str().find("GameComplete v 1.2"), std::string::npos);
    EXPECT_NE(events.str().find("GamePlay Start 0 v 1.2"), std::string::npos);
    EXPECT_NE(events.str().find("timed-end"), std::string::npos);
}

TEST_F(AdFacadeTest, GrantsAddOnceAndRemovingAdsHidesBannersOnce) {
    AdInitializer::PurchaseCoinsFive();
    AdInitializer::PurchaseDiamondsThree();
    AdInitializer::AdRewardGetCoins();
    EXPECT_EQ(Rt().Store().GetInt("TotalCoins"), 5001000);
    EXPECT_EQ(Rt().Store().GetInt("TotalDiamonds"), 20);
    Rt().Store().SetInt("TotalCoins", 2147000000);
    AdInitializer::PurchaseCoinsFive();
    EXPECT_EQ(Rt().Store().GetInt("TotalCoins"), 2147483647);
    Rt().Store().SetInt("TotalLevels", 12);
    AdInitializer::UnlockAllLevels();
    EXPECT_EQ(Rt().Store().GetInt("UnlockedLevelsCount"), 12);
    AdInitializer::DisableAllAds();
    AdInitializer::DisableAllAds();
    EXPECT_EQ(Rt().Store().GetInt("RemoveAds"), 1);
    EXPECT_EQ(Count("Hide Banner"), 1);
}

}  // namespace
}  // namespace mediation_tests
