// depot-drive --check-ad-settings FILE, run as a publisher runs it before uploading a file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// Each case runs the real program on one settings file: exit code 0 means it would be applied, 1
// that it is refused. The ranges in the expected lines are running sums of the percentages with
// the upper end left out: 50, 50 and 0 give [0, 50), [50, 100) and the empty [100, 100).
TEST(AdSettingsCheckTest, SaysWhetherAFileWouldBeAppliedAndWhatItHolds) {
    // Three parent_path steps climb from the scenarios directory to the root that holds content:
    // /r/tests/e2e/scenarios would give /r.
    const std::filesystem::path shipped =
        std::filesystem::path(DD_E2E_SCENARIOS).parent_path().parent_path().parent_path() /
        "content/assets/resources/KIROAds/ManualXML/com.depotdrive.transport.xml";
    struct Case {
        const char* what;
        std::string text;  // written to the file; empty: the shipped copy
        int exitCode;
        std::vector<std::string> printed;
    };
    // what, file -> exit code, lines printed
    const std::vector<Case> cases = {
        {"the shipped copy -> applied, every event with its ranges",
         "",
         0,
         {"Would be applied: yes", "Brand: Velmora", "Minimum time between interstitials: 60 s",
          "  \"GameFail\", skip count 1, total 100", "    \"UnityAd\" 50, range [0, 50)",
          "    \"AppLovin\" 50, range [50, 100)", "    \"IconAd\" 0, range [100, 100)",
          "Failure order: Vungle, UnityAd, AppLovin, AdColony, Admob (from the file)",
          "Cross-promotion icons: each shown 5 s", "  /icons/cargo-run.png -> market://details?id=com.velmora.cargorun",
          "  update: no (no live UpdateVersionDialogue)", "  privacy: no", "  information: no"}},
        {"dialogues and identifiers -> what comes up on a fresh install",
         "<S>\n<Advertisement Name=\"gamecomplete\"><AdvertisementType Name=\"Nope\"><Percentage>7</Percentage>"
         "</AdvertisementType></Advertisement>\n"
         "<AdvertisementIDs><AdvertisementID Name=\"Chartboost\"><AdvertisementIDName Name=\"AppID\"><Value>cb-1</Value>"
         "</AdvertisementIDName><AdvertisementIDName Name=\"AppSignature\"><Value>s3cret</Value></AdvertisementIDName>"
         "</AdvertisementID></AdvertisementIDs>\n"
         "<UpdateVersionDialogue><SkipCount>2</SkipCount><Text>New</Text><LiveVersion Value=\"1.5\" /></UpdateVersionDialogue>\n"
         "<PrivacyDialogue><Text>Data</Text><PrivacyURL>https://p.example/</PrivacyURL></PrivacyDialogue>\n"
         "<InformationDialogue><Heading>Hi</Heading><Text>News</Text><InformationVersion>2</InformationVersion>"
         "</InformationDialogue>\n</S>",
         0,
         {"  \"gamecomplete\" (read as GameComplete), skip count 0 (Advertisement \"gamecomplete\" (#1) has no SkipCount)",
          "    \"Nope\" (read as Admob) 7, range [0, 7)", "Failure order: Vungle, UnityAd, AppLovin, AdColony, Admob (the default)",
          "  Chartboost: AppID = \"cb-1\"; AppSignature = (set, not shown);",
          "  update: no (live version 1.5, skip count 2: first shown after 2 launches), text \"New\"",
          "  privacy: yes (once per installation), text \"Data\", address \"https://p.example/\"",
          "  information: yes (once for key \"InformationVersion2\"), heading \"Hi\", text \"News\""}},
        {"an event without an ad type -> refused with its line", "<S>\n<AdShowDelay Value=\"5\" />\n\n<Advertisement Name=\"GameFail\" />\n</S>",
         1, {"Would be applied: no", "Refused at line 4, column 2: Advertisement \"GameFail\" (#1) has no AdvertisementType"}},
        {"not XML -> refused with its line", "<S>\n<Advertisement>\n</S>", 1,
         {"Would be applied: no", "Refused at line 3"}},
        {"a sign-in page -> refused", "<html><body>Sign in</body></html>", 1, {"Would be applied: no", "web page"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir{"dd-e2e-check"};
        std::filesystem::path file = shipped;
        if (!c.text.empty()) {
            file = dir / "settings.xml";
            // The temporary stream closes at the end of this statement, so the text is written out
            // before the child opens the file.
            std::ofstream(file) << c.text;
        }
        // The directory also receives the child's stdout.txt and stderr.txt, so a settings file
        // must not use those names.
        e2e::ChildProcess child(DD_PROGRAM, {"--check-ad-settings", file.string()}, dir.Path());
        ASSERT_TRUE(child.Started());
        // A timeout gives no value and becomes -1, which no case expects. Waiting comes before
        // Stdout because the output is complete only once the child has ended.
        EXPECT_EQ(child.Wait(std::chrono::seconds(30)).value_or(-1), c.exitCode);
        const std::string out = child.Stdout();
        for (const std::string& line : c.printed) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
        // Only the second case's file holds this value, as its AppSignature; the report may say
        // that it is set but must not print it anywhere.
        EXPECT_EQ(out.find("s3cret"), std::string::npos) << out;
    }

    // none.xml is never created: a missing file must end like a refused one, with exit code 1 and
    // the same verdict.
    testing_support::TempDir dir{"dd-e2e-check"};
    e2e::ChildProcess missing(DD_PROGRAM, {"--check-ad-settings", (dir / "none.xml").string()}, dir.Path());
    ASSERT_TRUE(missing.Started());
    EXPECT_EQ(missing.Wait(std::chrono::seconds(30)).value_or(-1), 1);
    EXPECT_NE(missing.Stdout().find("Would be applied: no"), std::string::npos) << missing.Stdout();
}

}  // namespace
