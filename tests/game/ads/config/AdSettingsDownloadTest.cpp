/*
 * Runs the start-up downloads against a stub server and checks which document ends up in force.
 * StartOnDevice puts document A on disk, restarts the game and points it at the server; RunStartup
 * then starts LoadSettings on a scene object and waits for both hooks. The chain asks for the file
 * named after the package, turns to the brand's default file if that gives none, and goes on to
 * the brand file. Whatever fails on the way, the hooks still run and document A stays in force.
 * Replies must be registered with the stub before RunStartup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/net/WebRequests.h"
#include "game/ads/config/SettingsServer.h"
#include "tests/game/ads/config/AdSettingsSamples.h"
#include "tests/game/ads/config/AdsConfigFixture.h"
#include "tests/game/ads/config/SettingsServerStub.h"

using game::AdvertisementHandler;
using testing_support::SettingsServerStub;
using Reply = SettingsServerStub::Reply;

namespace {

// The scene object that runs the start-up downloads, as the ad facade does.
class Runner : public engine::Behaviour {};

// Each test registers replies, starts the device and runs the chain. Document A on disk and
// document B on the server differ in event count, delay and identifiers, so a look at those values
// tells which one is in force.
class AdSettingsDownloadTest : public testing_support::AdsConfigFixture {
  protected:
    // The game as it starts on a device whose local copy is document A.
    void StartOnDevice(const std::string& serverBase) {
        // Has to precede Restart and the first Handler() call, because a new handler takes its
        // starting values from the local copy if there is one.
        WriteLocalCopy(kPackage, testing_support::kDocumentA);
        Restart();
        ASSERT_TRUE(Rt().Process<game::SettingsServer>().SetBaseAddress(serverBase));
        // The options are fetched, changed and set back, so the limits not touched here keep their
        // normal values. Short timeouts keep the fault cases quick.
        engine::WebRequestOptions options = Handler().DownloadOptions();
        options.connectTimeoutSeconds = 2.0f;
        options.timeoutSeconds = 1.0f;  // the stalled body gives up after a second
        Handler().SetDownloadOptions(options);
        // Document A has one event and the built-in document four, so this confirms that the local
        // copy was really read.
        ASSERT_EQ(Handler().AdEvents.size(), 1u);
    }
    // Runs the start-up chain to its end; false if it did not finish in time.
    bool RunStartup() {
        // Some tests run the chain several times; leftover entries would satisfy the wait below
        // before the new run has finished.
        hooks_.clear();
        runner_ = Rt().ActiveScene().CreateObject("AdFacade")->AddComponent<Runner>();
        AdvertisementHandler::LoadSettings(*runner_,
                                           {[this] { hooks_.push_back("AdFileDidLoaded"); },
                                            [this] { hooks_.push_back("InitializeAndLoadAllAds"); }});
        // Two entries mean the chain is complete. The hooks are called while RunUntil keeps the
        // game running, not inside LoadSettings' caller alone.
        return RunUntil([this] { return hooks_.size() == 2; });
    }
    std::string FileUrl(const std::string& file) const {
        return server_.BaseUrl() + "/advertisement_settings/" + file;
    }
    // Document A and the asset's brand are what is in force.
    void ExpectDocumentAInForce() {
        // Fatal for this helper only; it protects the index on the next line.
        ASSERT_EQ(Handler().AdEvents.size(), 1u);
        EXPECT_EQ(Handler().AdEvents[0].RawName, "GameFail");
        // Document B would give 25 here and "cb-b" below, so even a partly applied download would
        // be noticed.
        EXPECT_EQ(Settings().AD_SHOW_DELAY, 60.0f);
        EXPECT_EQ(Facade().ChartboostAppID, "");
        EXPECT_EQ(Settings().Brand.FB_URL, "https://www.facebook.com/velmoragames");
        EXPECT_EQ(ReadFile(LocalCopy(kPackage)), testing_support::kDocumentA);
    }

    const std::string kPackage = "com.depotdrive.transport";
    // Built from kPackage, which must therefore be declared first, as members are initialised in
    // order of declaration.
    const std::string kAppFile = kPackage + ".xml";
    SettingsServerStub server_;
    // Points at a component of an object in the active scene; the fixture does not own it and must
    // not delete it.
    Runner* runner_ = nullptr;
    std::vector<std::string> hooks_;
};

TEST_F(AdSettingsDownloadTest, ThePerApplicationFileIsAppliedAndKeptThenTheBrandFollows) {
    server_.Serve(kAppFile, testing_support::kDocumentB);
    server_.Serve("ApplicationBrands.xml", testing_support::kBrandFile);
    StartOnDevice(server_.BaseUrl());
    ASSERT_TRUE(RunStartup());

    EXPECT_EQ(hooks_, (std::vector<std::string>{"AdFileDidLoaded", "InitializeAndLoadAllAds"}));
    ASSERT_EQ(Handler().AdEvents.size(), 2u);
    EXPECT_EQ(Handler().AdEvents[0].RawName, "GamePause");
    EXPECT_EQ(Settings().AD_SHOW_DELAY, 25.0f);
    EXPECT_EQ(Facade().ChartboostAppID, "cb-b");
    EXPECT_EQ(ReadFile(LocalCopy(kPackage)), testing_support::kDocumentB);
    EXPECT_EQ(Settings().Brand.FB_URL, "https://fb.example/v");
    // The default file is a fallback and not an addition: once the package's own file has been
    // applied, it is not even requested.
    EXPECT_EQ(server_.Hits("Default_Velmora.xml"), 0);
    // The settings file is applied and written before the brand download starts, because the brand
    // to look for comes from that document.
    EXPECT_TRUE(LoggedInOrder({"Requesting For Online File", "Tring To Read From" + FileUrl(kAppFile),
                               "I Am Event Of Name GamePause Skip Count 1", "File write Start",
                               "File written.", "Reading Brand Values Online with brand name Velmora",
                               "Reading Brand Online 4", "Found Brand"}));
    EXPECT_TRUE(Logged().ContainsFragment("Reading Brand Values Online", engine::LogLevel::Warning));

    // Secrets in both files reach the settings but not the log.
    EXPECT_EQ(Facade().ChartboostAppSignature, "cbsignaturesecret0002");
    EXPECT_EQ(Settings().Brand.AppLovinAppID, "applovinsdkkeysecret-0001");
    EXPECT_FALSE(AnyLineContains("cbsignaturesecret0002"));
    EXPECT_FALSE(AnyLineContains("applovinsdkkeysecret-0001"));
    // Masking keeps the last four characters, so "cbsignaturesecret0002" appears as "****0002".
    // The next check shows the same treatment for a value held in an attribute.
    EXPECT_TRUE(AnyLineContains("<Value>****0002</Value>")) << "the rest of the file is logged";
    EXPECT_TRUE(AnyLineContains("<AppLovinAppID Value=\"****0001\" />"));

    // The downloaded file is what the next run starts from, even offline.
    Restart();
    // Points at a port nobody listens on, and the chain is not run, so the two events can only
    // come from the local copy.
    ASSERT_TRUE(Rt().Process<game::SettingsServer>().SetBaseAddress(
        "http://127.0.0.1:" + std::to_string(testing_support::ClosedPort())));
    ASSERT_EQ(Handler().AdEvents.size(), 2u);
    EXPECT_EQ(Handler().AdEvents[1].RawName, "GameComplete");
    EXPECT_TRUE(Logged().Contains("Read File Done"));
}

TEST_F(AdSettingsDownloadTest, WithoutAPerApplicationFileTheBrandsDefaultIsUsed) {
    // The local copy names another brand; the default file is chosen by the asset's brand.
    server_.Serve("Default_Velmora.xml", testing_support::kDocumentB);
    StartOnDevice(server_.BaseUrl());
    // After this read the brand in force is "Oldbrand". Choosing the default file by it would ask
    // for another name than Default_Velmora.xml, and the served document would not be found.
    ASSERT_TRUE(
        Handler().ReadFileFromXMLData("<R><ApplicationBrandName Value=\"Oldbrand\" />" +
                                      std::string("<Advertisement Name=\"GameFail\"><AdvertisementType "
                                                  "Name=\"Admob\"><Percentage>1</Percentage>"
                                                  "</AdvertisementType></Advertisement></R>")));
    ASSERT_TRUE(RunStartup());

    // Exactly one request: a missing file is not asked for again before the default is tried.
    EXPECT_EQ(server_.Hits(kAppFile), 1);
    EXPECT_TRUE(
        Logged().Contains("No Ads File With Package Name Found  Trying To Read Default XML File With Path " +
                          FileUrl("Default_Velmora.xml")));
    ASSERT_EQ(Handler().AdEvents.size(), 2u);
    EXPECT_EQ(ReadFile(LocalCopy(kPackage)), testing_support::kDocumentB);
    // The brand download asks for the brand of the downloaded file; none is served.
    EXPECT_TRUE(Logged().Contains("Reading Brand Values Online with brand name Velmora"));
    // A missing brand file is merely a warning and does not hold back the second hook.
    EXPECT_TRUE(Logged().ContainsFragment("Error Reading Brand File Online", engine::LogLevel::Warning));
    EXPECT_EQ(hooks_.size(), 2u);
}

// A redirect without a Location or an empty answer is no file: the brand's default is tried.
TEST_F(AdSettingsDownloadTest, AnAnswerWithoutAFileTakesTheBrandsDefault) {
    // The 302 carries a complete settings document in its body. It must still be ignored, since
    // the status decides whether there is a file.
    for (const Reply& reply : {Reply{302, testing_support::kDocumentA}, Reply{204, ""}}) {
        SCOPED_TRACE(reply.status);
        server_.Serve(kAppFile, reply);
        server_.Serve("Default_Velmora.xml", testing_support::kDocumentB);
        // Each round starts from document A again; otherwise the second would find the first
        // round's document B already in place and pass without a download.
        StartOnDevice(server_.BaseUrl());
        ASSERT_TRUE(RunStartup());
        EXPECT_TRUE(Logged().ContainsFragment("Trying To Read Default XML File", engine::LogLevel::Info));
        ASSERT_EQ(Handler().AdEvents.size(), 2u);
        EXPECT_EQ(ReadFile(LocalCopy(kPackage)), testing_support::kDocumentB);
    }
}

TEST_F(AdSettingsDownloadTest, AFaultLeavesTheLocalCopyAndItsValuesInForce) {
    // One byte over the limit, so an off-by-one in the size check would show.
    const std::string over(AdvertisementHandler::kMaxFileBytes + 1, ' ');
    const std::string truncated =
        testing_support::kDocumentB.substr(0, testing_support::kDocumentB.size() / 2);
    // `error` separates the two stages at which a download can fail: fetching the file, or
    // checking a body that did arrive.
    struct Case {
        const char* what;
        bool refused;       // the server is not listening
        Reply reply;        // served for every file
        std::string error;  // logged as an error
    };
    // fault, connection refused, reply to every request, error line
    const std::vector<Case> cases = {
        {"connection refused", true, {}, "Error Retrieving Server Ads File"},
        {"404", false, {404, "not here"}, "Error Retrieving Server Ads File"},
        {"500 with a valid body",
         false,
         {500, testing_support::kDocumentB},
         "Error Retrieving Server Ads File"},
        {"stalled body",
         false,
         {200, testing_support::kDocumentB, Reply::Mode::Stall},
         "Error Retrieving Server Ads File"},
        {"body over the cap", false, {200, over}, "Error Retrieving Server Ads File"},
        {"302 without Location, carrying a valid file",
         false,
         {302, testing_support::kDocumentB},
         "Error Retrieving Server Ads File"},
        {"204", false, {204, ""}, "Error Retrieving Server Ads File"},
        {"304", false, {304, ""}, "Error Retrieving Server Ads File"},
        {"200 with an empty body", false, {200, ""}, "Error Retrieving Server Ads File"},
        {"truncated body", false, {200, truncated}, "Ad settings file refused"},
        {"plain text body", false, {200, "Service temporarily unavailable"}, "Ad settings file refused"},
        {"portal page",
         false,
         {200, "<html><body><p>Sign in to the Wi-Fi</p></body></html>"},
         "Ad settings file refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three files get the same reply, so the fallback to the default file and the brand
        // download meet the fault too and cannot rescue the run.
        for (const char* file :
             {"com.depotdrive.transport.xml", "Default_Velmora.xml", "ApplicationBrands.xml"})
            server_.Serve(file, c.reply);
        StartOnDevice(c.refused ? "http://127.0.0.1:" + std::to_string(testing_support::ClosedPort())
                                : server_.BaseUrl());
        // Even a refused connection or a stalled body must let the chain end, or the game would
        // wait for its ads to be initialised.
        ASSERT_TRUE(RunStartup());
        EXPECT_EQ(hooks_, (std::vector<std::string>{"AdFileDidLoaded", "InitializeAndLoadAllAds"}));
        EXPECT_TRUE(Logged().ContainsFragment(c.error, engine::LogLevel::Error));
        ExpectDocumentAInForce();
        // A request left open after the hooks have run, for example the stalled one, would be
        // counted here.
        EXPECT_EQ(Rt().Process<engine::WebRequests>().InProgressCount(), 0u);
    }
}

TEST_F(AdSettingsDownloadTest, DestroyingTheRunnerStopsTheChainAndItsRequest) {
    // A reply that never completes keeps the request open, so the runner can be destroyed in the
    // middle of the download.
    server_.Serve(kAppFile, Reply{200, testing_support::kDocumentB, Reply::Mode::Stall});
    StartOnDevice(server_.BaseUrl());
    runner_ = Rt().ActiveScene().CreateObject("AdFacade")->AddComponent<Runner>();
    AdvertisementHandler::LoadSettings(*runner_, {[this] { hooks_.push_back("AdFileDidLoaded"); }, {}});
    // Waits until the server has seen the request; destroying the runner earlier might only show
    // that nothing had been started yet.
    ASSERT_TRUE(RunUntil([this] { return server_.Hits(kAppFile) == 1; }));
    Rt().Destroy(&runner_->GetObject());
    // The condition is never met, so the game simply runs on for a while and a late callback would
    // have its chance to reach hooks_.
    RunUntil([] { return false; }, 0.3);
    EXPECT_TRUE(hooks_.empty());
    EXPECT_EQ(Rt().Process<engine::WebRequests>().InProgressCount(), 0u);
    ExpectDocumentAInForce();
}

}  // namespace
