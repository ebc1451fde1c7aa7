/*
 * Checks how the settings of the simulated ad networks are parsed, where they are read from and
 * which source wins. The table test hands JSON straight to the parser, while the others put a file
 * or an environment variable in place, start a runtime and ask the host for the result. The source
 * must be ready before the host is first used, as that is when it is read. Bad input leads to a
 * warning and default values, never to a failed start.
 */
#include <cstdlib>
#include <fstream>
#include <functional>

#include "packages/sdk/core/FillProfile.h"
#include "packages/sdk/max/MaxSdk.h"
#include "tests/packages/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using sdk::FillProfile;

class FillProfileTest : public SdkFixture {};

TEST_F(FillProfileTest, ParsesFieldsAndWarnsOnEveryBadOneKeepingTheRest) {
    struct Case {
        const char* json;
        // Empty: no warning at all.
        const char* warning;
        // Run on the parsed profile even when a warning is expected, so each bad case also proves
        // what remains usable.
        std::function<bool(const FillProfile&)> holds;
    };
    // json | warning fragment | what the profile then says
    const Case cases[] = {
        {"{}", "",
         [](const FillProfile& p) {
             const auto& d = p.For("max");
             return d.fillRate == 1.0 && d.loadLatencyMin == 0.5 && d.loadLatencyMax == 1.5 &&
                    d.showDuration == 3.0 && d.displayFailureRate == 0.0 && d.skipRate == 0.0 && !p.Seed();
         }},
        {R"({"fillRate": 0.5, "networks": {"unityads": {"fillRate": 0, "showDuration": 5}}})", "",
         [](const FillProfile& p) {
             // A network's own fields are laid over the top-level ones. unityads gets its own 0
             // and 5 but keeps the default minimum latency of 0.5, while max takes the shared 0.5
             // fill and the default 3 s show.
             return p.For("max").fillRate == 0.5 && p.For("unityads").fillRate == 0.0 &&
                    p.For("unityads").showDuration == 5.0 && p.For("unityads").loadLatencyMin == 0.5 &&
                    p.For("max").showDuration == 3.0;
         }},
        {R"({"seed": 42, "rewardedUnits": ["bonus"], "rewardLabel": "gems", "rewardAmount": 5})", "",
         [](const FillProfile& p) {
             // Top-level reward settings reach networks that have no section of their own.
             // "Rewarded_Android" counts as rewarded without being listed, so the list adds to the
             // built-in recognition and does not replace it.
             return p.Seed() == 42u && p.For("vungle").IsRewardedUnit("bonus") &&
                    p.For("vungle").IsRewardedUnit("Rewarded_Android") &&
                    !p.For("vungle").IsRewardedUnit("Inter") && p.For("max").rewardLabel == "gems" &&
                    p.For("max").rewardAmount == 5;
         }},
        {"{not json", "is not valid JSON", [](const FillProfile& p) { return p.For("max").fillRate == 1.0; }},
        // A number too large for any JSON number type is refused by the parser, not thrown past it.
        {"{\"seed\": 1e99999}", "is not valid JSON", [](const FillProfile& p) { return p.For("max").fillRate == 1.0; }},
        {"[1, 2]", "must be a JSON object",
         [](const FillProfile& p) { return p.For("max").fillRate == 1.0; }},
        {R"({"fillRate": 1.5, "skipRate": 0.25})", "\"fillRate\" must be from 0 to 1, got 1.5; using 1",
         [](const FillProfile& p) { return p.For("max").fillRate == 1.0 && p.For("max").skipRate == 0.25; }},
        {R"({"fillRate": "high"})", "\"fillRate\" must be a number",
         [](const FillProfile& p) { return p.For("max").fillRate == 1.0; }},
        {R"({"showDuration": -1})", "\"showDuration\" must not be negative",
         [](const FillProfile& p) { return p.For("max").showDuration == 3.0; }},
        {R"({"loadLatencyMin": 2, "loadLatencyMax": 1})", "swapped",
         [](const FillProfile& p) {
             // Reversed limits are exchanged, not thrown away: 2 and 1 become a range from 1 to 2.
             return p.For("max").loadLatencyMin == 1.0 && p.For("max").loadLatencyMax == 2.0;
         }},
        {R"({"fillRat": 0})", "unknown field \"fillRat\"",
         [](const FillProfile& p) { return p.For("max").fillRate == 1.0; }},
        {R"({"networks": {"admob": {"fillRate": 0}, "vungle": {"fillRate": 0}}})",
         "unknown network \"admob\"",
         [](const FillProfile& p) {
             // The unknown network is passed over and the known one after it still takes effect.
             return p.For("vungle").fillRate == 0.0 && p.For("max").fillRate == 1.0;
         }},
        {R"({"networks": {"max": {"skipRat": 1}}})", "network \"max\": unknown field \"skipRat\"",
         [](const FillProfile& p) { return p.For("max").skipRate == 0.0; }},
        {R"({"seed": -3})", "\"seed\" must be a whole number",
         [](const FillProfile& p) { return !p.Seed(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The cases share one log, so without clearing it the warnings of earlier cases would add
        // to the counts below.
        Logged().Clear();
        // The second argument is only a label for the source; the JSON itself comes from the
        // first, and no file of that name is opened.
        auto profile = FillProfile::Parse(c.json, "case.json", Rt().GetLog());
        EXPECT_TRUE(c.holds(profile));
        if (*c.warning) {
            EXPECT_EQ(WarningsContaining(c.warning), 1);
            // Equal counts mean that no warning lacks the label.
            EXPECT_EQ(WarningsContaining("case.json"), WarningCount()) << "every warning names the source";
        } else {
            EXPECT_EQ(WarningCount(), 0);
        }
    }
}

TEST_F(FillProfileTest, TheFileInThePersistentDataFolderIsReadAtStart) {
    WriteProfileFile(R"({"fillRate": 0.25, "seed": 7})");
    StartRuntime();
    EXPECT_EQ(Host().Profile().Source(), (data_ / FillProfile::kFileName).string());
    // A network without a section gets the top-level value. 0.25 has an exact binary form, so
    // plain equality is sound.
    EXPECT_EQ(Host().Fill("chartboost").fillRate, 0.25);
    EXPECT_EQ(Host().Seed(), 7u);
    EXPECT_EQ(WarningCount(), 0);
}

TEST_F(FillProfileTest, TheVariableHoldsJsonOrAPathAndWinsOverTheFile) {
    WriteProfileFile(R"({"fillRate": 0.25})");

    // The spaces before the brace are deliberate: the value must still be taken as JSON and not as
    // a path.
    setenv(FillProfile::kProfileVariable, R"(  {"fillRate": 0.75} )", 1);
    StartRuntime();
    EXPECT_EQ(Host().Fill("max").fillRate, 0.75);
    EXPECT_EQ(Host().Profile().Source(), FillProfile::kProfileVariable);

    auto path = data_ / "elsewhere.json";
    // The unnamed stream closes at the end of this statement, so the contents are on disk before
    // the runtime starts.
    std::ofstream(path) << R"({"networks": {"vungle": {"fillRate": 0.5}}})";
    setenv(FillProfile::kProfileVariable, path.c_str(), 1);
    StartRuntime();
    EXPECT_EQ(Host().Fill("vungle").fillRate, 0.5);
    // 1 and not the 0.25 of the profile file: a source that wins replaces the file entirely, and
    // the two are not merged.
    EXPECT_EQ(Host().Fill("max").fillRate, 1.0);

    setenv(FillProfile::kProfileVariable, (data_ / "missing.json").c_str(), 1);
    StartRuntime();
    Host();  // the profile is read when the SDKs are first used
    EXPECT_EQ(WarningsContaining("missing.json, which cannot be read ("), 1);
    // An unreadable path falls back to the defaults, not to the file in the data folder, which
    // would give 0.25.
    EXPECT_EQ(Host().Fill("max").fillRate, 1.0);
}

TEST_F(FillProfileTest, TheSeedVariableWinsOverTheProfileSeed) {
    WriteProfileFile(R"({"seed": 7})");
    setenv(FillProfile::kSeedVariable, "12345", 1);
    StartRuntime();
    EXPECT_EQ(Host().Seed(), 12345u);
    EXPECT_TRUE(Logged().ContainsFragment("seed 12345", engine::LogLevel::Info));

    setenv(FillProfile::kSeedVariable, "twelve", 1);
    StartRuntime();
    // A seed that is not a number is ignored with a warning, and the profile's 7 applies again.
    EXPECT_EQ(Host().Seed(), 7u);
    EXPECT_EQ(WarningsContaining("DEPOT_DRIVE_SDK_SEED \"twelve\""), 1);
}

TEST_F(FillProfileTest, ABadFileWarnsAndTheNetworksRunOnTheDefaults) {
    // Far larger than any profile: refused unread.
    WriteProfileFile(R"({"fillRate": 0.5, "pad": ")" + std::string(1 << 20, 'x') + "\"}");
    StartRuntime();
    Host();
    EXPECT_EQ(WarningsContaining("sdk-fill-profile.json cannot be read ("), 1);
    // The refused file asked for 0.5, so 1 shows that nothing in it was used.
    EXPECT_EQ(Host().Fill("max").fillRate, 1.0);

    // Cut off after a valid field. Had that 0 been kept, the load at the end of this test could
    // not succeed.
    WriteProfileFile(R"({"fillRate": 0,)");
    StartRuntime();
    Host();  // the profile is read when the SDKs are first used
    EXPECT_EQ(WarningsContaining("sdk-fill-profile.json is not valid JSON"), 1);

    using sdk::max::MaxSdk;
    // Added before the load is requested, so the callback cannot be missed.
    sdk::max::MaxSdkCallbacks::Interstitial().OnAdLoadedEvent +=
        [&](std::string unit, sdk::max::AdInfo) { Record("loaded " + unit); };
    MaxSdk::SetSdkKey("key");
    MaxSdk::InitializeSdk();
    RunSeconds(1.0);
    MaxSdk::LoadInterstitial("inter");
    // Outlasts the longest default load time of 1.5 s.
    RunSeconds(2.0);
    EXPECT_TRUE(Saw("loaded inter")) << "the default fill is 1";
}

}  // namespace
}  // namespace sdk_tests
