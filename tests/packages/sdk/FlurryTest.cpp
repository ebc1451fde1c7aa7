/*
 * Checks that analytics events reach both the log and a file with one JSON object per line in the
 * persistent data folder. Events logged before Build has started a session are held, then written
 * once it starts or named in a warning if the runtime ends first. The tests read the file afresh
 * after each step, so they see what has really been written by then. The last tests cover refused
 * calls, a folder that cannot be made and the names of the enum values.
 */
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "packages/sdk/flurry/Flurry.h"
#include "packages/sdk/flurry/FlurryStandIn.h"
#include "tests/packages/sdk/SdkFixture.h"

namespace sdk_tests {
namespace {

using namespace sdk::flurry;

// "yyyy-MM-ddTHH:mm:ss", optionally ".fff".
bool IsLocalIsoTime(const std::string& text) {
    // Each 'd' stands for one digit and the other characters for themselves.
    const std::string shape = "dddd-dd-ddTdd:dd:dd";
    // Only 19 or 23 characters can match, so a time with a trailing "Z" (20) is refused. Ranges
    // are not checked: an hour of 99 would pass.
    if (text.size() != shape.size() && text.size() != shape.size() + 4) return false;
    std::string full = text.size() == shape.size() ? shape : shape + ".ddd";
    for (size_t i = 0; i < text.size(); ++i) {
        // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
        bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (full[i] == 'd' ? !digit : text[i] != full[i]) return false;
    }
    return true;
}

class FlurryTest : public SdkFixture {
protected:
    // A file that does not exist yet gives an empty list, which is how tests see that nothing was
    // written. A line that is not valid JSON makes parse throw and fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(data_ / FlurryStandIn::kFileName);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Starts a session with a usable key; it is needed again for every new runtime.
    static void Build() {
        Flurry::Builder()
            .WithCrashReporting(true)
            .WithLogEnabled(true)
            .WithLogLevel(LogLevel::VERBOSE)
            .WithMessaging(true)
            .WithPerformanceMetrics(Performance::ALL)
            .Build("flurry-key");
    }
};

TEST_F(FlurryTest, EveryEventIsLoggedAndAppendedAsOneJsonLine) {
    // Called for its effect: the runtime has to be there before Flurry is used.
    Rt();
    Build();
    EXPECT_EQ(Flurry::LogEvent("GameComplete v 1.2"), EventRecordStatus::FlurryEventRecorded);
    EXPECT_EQ(Flurry::LogEvent("GameplayStart Session", true), EventRecordStatus::FlurryEventRecorded);
    Flurry::EndTimedEvent("GameplayStart Session");

    EXPECT_TRUE(Logged().Contains("[Flurry stand-in] Flurry event: GameComplete v 1.2"));
    EXPECT_TRUE(Logged().Contains("[Flurry stand-in] Flurry timed event started: GameplayStart Session"));
    EXPECT_TRUE(Logged().Contains("[Flurry stand-in] Flurry timed event ended: GameplayStart Session"));

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"GameComplete v 1.2", "event"},
        {"GameplayStart Session", "timed-start"},
        {"GameplayStart Session", "timed-end"},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], expected[i].first);
        EXPECT_EQ(lines[i]["kind"], expected[i].second);
        EXPECT_TRUE(IsLocalIsoTime(lines[i]["time"].get<std::string>())) << lines[i].dump();
        // Event, kind and time, and no further field.
        EXPECT_EQ(lines[i].size(), 3u);
    }

    // A restart appends to the same file.
    StartRuntime();
    Build();
    Flurry::LogEvent("Store Scene v 1.2");
    // The three earlier lines plus the new one; a file truncated at start would hold one.
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(FlurryTest, EventsBeforeTheSessionAreHeldThenWritten) {
    Rt();
    EXPECT_EQ(Flurry::LogEvent("Early"), EventRecordStatus::FlurryEventLoggingDelayed);
    EXPECT_TRUE(Lines().empty());
    Flurry::Builder().Build("");
    EXPECT_EQ(WarningsContaining("Build with an empty API key"), 1);
    // The refused Build starts no session, so the early event is still held and not lost.
    EXPECT_TRUE(Lines().empty());
    Build();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Early");
}

TEST_F(FlurryTest, EventsHeldWhenTheProcessEndsAreNamedInAWarning) {
    auto capture = std::make_shared<engine::CaptureLogSink>();
    // The test keeps its own reference to this sink, so the entries can still be read after the
    // runtime and its log are gone.
    Rt().GetLog().AddSink(capture);
    Flurry::LogEvent("Lost One");
    Flurry::LogEvent("Lost Two");
    // Ending the runtime is what brings out the warning about events still held.
    runtime_.reset();
    EXPECT_TRUE(capture->ContainsFragment(
        "2 events were never sent, as no session started: Lost One, Lost Two", engine::LogLevel::Warning));
}

TEST_F(FlurryTest, BadCallsAreLoggedAndWriteNothing) {
    Rt();
    Build();
    EXPECT_EQ(Flurry::LogEvent(""), EventRecordStatus::FlurryEventFailed);
    EXPECT_EQ(WarningsContaining("LogEvent with an empty event name"), 1);
    Flurry::EndTimedEvent("Never Started");
    // Ending an event that was not started is reported at Info level, not as a warning, and adds
    // no line to the file.
    EXPECT_TRUE(Logged().ContainsFragment("no timed event of that name is running", engine::LogLevel::Info));
    EXPECT_TRUE(Lines().empty());
}

TEST_F(FlurryTest, AnUnwritableFolderWarnsOnceAndEventsGoOn) {
    // A plain file stands where a folder is needed, so making "data" below it fails whatever
    // rights the user has.
    std::ofstream(data_ / "not-a-folder") << "x";
    engine::RuntimeOptions options;
    // The store must not need the folder either, or the runtime would depend on the very path that
    // cannot be made.
    options.inMemoryStore = true;
    options.captureLog = true;
    options.persistentDataDir = data_ / "not-a-folder" / "data";
    runtime_ = std::make_unique<engine::Runtime>(options);
    Build();
    for (const char* name : {"One", "Two", "Three"})
        EXPECT_EQ(Flurry::LogEvent(name), EventRecordStatus::FlurryEventRecorded);
    // Three events but one warning: the failure is reported once, while each event still counts as
    // recorded and goes to the log.
    EXPECT_EQ(WarningsContaining("cannot write analytics events"), 1);
    EXPECT_TRUE(Logged().Contains("[Flurry stand-in] Flurry event: Three"));
}

TEST_F(FlurryTest, StatusAndLevelNames) {
    EXPECT_STREQ(EventRecordStatusName(EventRecordStatus::FlurryEventRecorded), "FlurryEventRecorded");
    EXPECT_STREQ(EventRecordStatusName(EventRecordStatus::FlurryEventFailed), "FlurryEventFailed");
    EXPECT_STREQ(LogLevelName(LogLevel::VERBOSE), "VERBOSE");
}

}  // namespace
}  // namespace sdk_tests
