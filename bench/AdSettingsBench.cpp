/*
 * Measures how long a large ad settings document takes to read, and to read and apply.
 * LargeDocument builds the XML text in memory, and both benchmarks build it once before their
 * timed loop, so only the work on it is counted. The first stops at the parsed document; the
 * second also hands it to the handler of a BenchRuntime, which makes the gap between the two
 * timings roughly the cost of applying. Both report bytes processed, so their throughput can be
 * compared directly.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/core/Runtime.h"
#include "game/ads/config/AdSettingsDocument.h"
#include "game/ads/config/AdvertisementHandler.h"

namespace {

// An ad settings file of about 100 KB: every event several times over, icons, identifiers,
// a failure order and the three dialogues, as a large publisher file would have.
std::string LargeDocument() {
    static const char* const kEvents[] = {
        "GameStart",    "PlayButtonPress", "SelectionScene", "GameplayStart",        "GamePause",
        "GameComplete", "GameFail",        "GameplayHome",   "MainMenuExitDialogue", "GameplayExitDialogue"};
    static const char* const kTypes[] = {"UnityAd", "AppLovin", "Vungle", "Chartboost", "Admob", "IconAd"};
    std::string doc =
        "<Velmora_SERVER><ApplicationBrandName Value=\"Velmora\" /><AdShowDelay Value=\"45\" />";
    doc += "<AdvertisementIcons><DelayPerAd Value=\"5\" /><Icons>";
    // Each entry gets a numbered outer tag, Icon0 to Icon39, around a plain Icon element with the
    // image address. The ampersand in the store address is written as an entity because a bare one
    // would not be well-formed XML.
    for (int i = 0; i < 40; ++i)
        doc += "<Icon" + std::to_string(i) + "><Icon Value=\"https://cdn.example/icons/" + std::to_string(i) +
               ".png\" /><PlayStoreURL Value=\"https://play.example/store/apps/details?id=com.example.game" +
               std::to_string(i) + "&amp;referrer=depot\" /></Icon" + std::to_string(i) + ">";
    doc += "</Icons></AdvertisementIcons>";
    doc +=
        "<AdvertisementIDs><AdvertisementID Name=\"UnityAd\"><AdvertisementIDName "
        "Name=\"UnityAds\"><Value>4000001"
        "</Value></AdvertisementIDName></AdvertisementID><AdvertisementID "
        "Name=\"AppLovin\"><AdvertisementIDName "
        "Name=\"AppLovinBannerAdUnitID\"><Value>a1</Value></AdvertisementIDName><AdvertisementIDName "
        "Name=\"AppLovinInterstitialAdUnitID\"><Value>a2</Value></AdvertisementIDName><AdvertisementIDName "
        "Name=\"AppLovinRewardedAdUnitID\"><Value>a3</Value></AdvertisementIDName></AdvertisementID>"
        "</AdvertisementIDs>";
    doc +=
        "<FailureStack><AdvertisementType Name=\"Vungle\" /><AdvertisementType Name=\"UnityAd\" />"
        "<AdvertisementType Name=\"AppLovin\" /></FailureStack>";
    doc +=
        "<UpdateVersionDialogue><SkipCount>2</SkipCount><Text>A new depot is open</Text><LiveVersion "
        "Value=\"1.3\" />"
        "</UpdateVersionDialogue><InformationDialogue><Heading>News</Heading><Text>Trucks</Text>"
        "<InformationVersion>2</InformationVersion></InformationDialogue><PrivacyDialogue><Text>Privacy</"
        "Text>"
        "<PrivacyURL>https://privacy.example/</PrivacyURL></PrivacyDialogue>";
    // The size is tested before each block, so the text ends slightly over 102400 bytes and the
    // number of blocks follows from what was added above. Event names repeat every 10 blocks and
    // skip counts run 0, 1, 2. For i = 4 the block is GamePause with SkipCount 1.
    for (int i = 0; doc.size() < 100 * 1024; ++i) {
        doc += "<Advertisement Name=\"" + std::string(kEvents[i % 10]) + "\" ><SkipCount>" +
               std::to_string(i % 3) + "</SkipCount>";
        // Four neighbouring types from the list of six, wrapping at its end, with percentages 10,
        // 15, 20 and 25. For i = 4 they are Admob, IconAd, UnityAd and AppLovin.
        for (int t = 0; t < 4; ++t)
            doc += "<AdvertisementType Name=\"" + std::string(kTypes[(i + t) % 6]) + "\" ><Percentage>" +
                   std::to_string(10 + t * 5) + "</Percentage></AdvertisementType>";
        doc += "</Advertisement>";
    }
    return doc + "</Velmora_SERVER>";
}

// A runtime with no log sinks over its own temp folder, holding the handler.
class BenchRuntime {
  public:
    BenchRuntime() {
        // The random suffix keeps two runs at the same time out of each other's folder, which
        // matters because the destructor deletes it whole.
        folder_ = std::filesystem::temp_directory_path() /
                  ("dd-ad-settings-bench-" + std::to_string(std::random_device{}()));
        engine::RuntimeOptions options;
        options.contentDir = folder_ / "content";
        options.persistentDataDir = folder_ / "data";
        options.inMemoryStore = true;
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    ~BenchRuntime() {
        // The runtime has to be gone before its folder is removed, so nothing it does while
        // shutting down can meet or recreate a deleted folder.
        runtime_.reset();
        // Taking an error code makes a failed removal a silent leftover in the temp directory
        // instead of an exception leaving the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    BenchRuntime(const BenchRuntime&) = delete;
    BenchRuntime& operator=(const BenchRuntime&) = delete;

    game::AdvertisementHandler& Handler() { return game::AdvertisementHandler::GetInstance(*runtime_); }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// Parsing and checking a downloaded file, before anything is applied.
void BM_ReadAdSettings100KB(benchmark::State& state) {
    const std::string text = LargeDocument();
    for (auto _ : state) {
        std::string error;
        std::optional<game::AdSettingsDocument> document = game::AdSettingsDocument::Read(text, error);
        if (!document) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAdSettings100KB)->Unit(benchmark::kMicrosecond);

// What start-up spends on a downloaded file before storing it: read, check and apply with every
// log line formatted.
void BM_ReadAndApplyAdSettings100KB(benchmark::State& state) {
    const std::string text = LargeDocument();
    BenchRuntime runtime;
    game::AdvertisementHandler& handler = runtime.Handler();
    for (auto _ : state) {
        std::string error;
        std::optional<game::AdSettingsDocument> document = game::AdSettingsDocument::Read(text, error);
        if (!document) state.SkipWithError(error.c_str());
        handler.Apply(*document);
        benchmark::DoNotOptimize(handler.AdEvents.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // Read after the last pass over one and the same handler, so events piling up from one Apply
    // to the next would show as a count that grows with the iterations.
    state.counters["events"] = static_cast<double>(handler.AdEvents.size());
}
BENCHMARK(BM_ReadAndApplyAdSettings100KB)->Unit(benchmark::kMicrosecond);

}  // namespace
