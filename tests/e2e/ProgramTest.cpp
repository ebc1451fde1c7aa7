#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/Content.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

const std::filesystem::path kProgram = DD_PROGRAM;

// Generous: the sanitizer build starts slowly, and a hung program must fail the test, not CTest.
constexpr auto kExitTimeout = 30s;

// Each test gets its own data folder, log file and output files.
class ProgramTest : public ::testing::Test {
  protected:
    std::filesystem::path DataDir() const { return dir_ / "data"; }
    std::filesystem::path LogFile() const { return dir_ / "game.log"; }
    std::filesystem::path StoreFile() const { return DataDir() / "progress.sqlite"; }

    // Flags every run here shares: the test's own data folder and log file, and a settings server
    // on a closed local port, so the ad start-up never reaches outside this machine.
    std::vector<std::string> With(std::vector<std::string> args) const {
        args.insert(args.end(), {"--data-dir", DataDir().string(), "--log-file", LogFile().string(),
                                 "--settings-server", "http://127.0.0.1:9"});
        return args;
    }

    // The runs here have no display, whatever the machine has, so they are headless.
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    }

    std::unique_ptr<e2e::ChildProcess> Start(const std::vector<std::string>& args) {
        auto child = std::make_unique<e2e::ChildProcess>(kProgram, args, dir_.Path());
        EXPECT_TRUE(child->Started()) << "could not start " << kProgram;
        return child;
    }

    // The program's exit code; -1 when it did not exit in time.
    int RunToEnd(const std::vector<std::string>& args) {
        auto child = Start(args);
        return child->Wait(kExitTimeout).value_or(-1);
    }

    std::string Log() const { return e2e::ReadFile(LogFile()); }

    testing_support::TempDir dir_{"dd-e2e"};
};

// Position of `text` in `log`; fails the test when it is missing.
size_t Find(const std::string& log, const std::string& text) {
    size_t at = log.find(text);
    EXPECT_NE(at, std::string::npos) << "missing '" << text << "' in:\n" << log;
    return at;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "could not open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        result = "could not run";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

TEST_F(ProgramTest, RunForStopsInRealTimeAndLogsStartAndStop) {
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(RunToEnd(With({"--headless", "--run-for", "0.5"})), 0);
    auto elapsed = std::chrono::steady_clock::now() - begin;

    std::string log = Log();
    size_t started = Find(log, "Depot Drive started; data folder: " + DataDir().string());
    size_t reason = Find(log, "the run time was reached");
    size_t stopped = Find(log, "Depot Drive stopped");
    EXPECT_LT(started, reason);
    EXPECT_LT(reason, stopped);
    EXPECT_EQ(log.find("running headless"), std::string::npos) << "--headless was given";

    // Paced frames: half a second takes about as much real time (the first frame is
    // counted as one interval without waiting for it).
    EXPECT_GE(elapsed, 400ms);
    EXPECT_TRUE(std::filesystem::exists(StoreFile()));
}

TEST_F(ProgramTest, FastRunsFixedStepsWithoutWaitingForRealTime) {
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(RunToEnd(With({"--headless", "--fast", "--run-for", "30"})), 0);
    // 30 s of game time in 1/60 s steps; paced, this would take 30 s.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 20s);
    Find(Log(), "Stopping after 1800 frames");
}

TEST_F(ProgramTest, WithoutADisplayItRunsHeadlessAndRunsOneFrameForZeroSeconds) {
    auto child = Start(With({"--run-for", "0"}));
    ASSERT_EQ(child->Wait(kExitTimeout).value_or(-1), 0);
    Find(child->Stdout(), "No display: running headless");
    Find(Log(), "Stopping after 1 frame and");
}

TEST_F(ProgramTest, RunForEndsWhileALevelHoldsItsClock) {
    // The level waits behind its objective panel with the game clock all but stopped.
    ASSERT_EQ(RunToEnd(With({"--headless", "--fast", "--run-for", "1", "--scene", "GamePlay"})), 0)
        << Log();
    Find(Log(), "Stopping after 60 frames");
}

TEST_F(ProgramTest, SceneNamesIgnoreLetterCase) {
    std::string name = content::kStartSceneName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(RunToEnd(With({"--headless", "--fast", "--run-for", "0.1", "--scene", name})), 0) << Log();
}

TEST_F(ProgramTest, StopSignalEndsTheRunCleanlyAndKeepsTheStore) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        std::filesystem::remove_all(DataDir());
        std::filesystem::remove(LogFile());
        std::filesystem::create_directories(DataDir());
        {
            // Progress from an earlier run; the program must neither lose nor damage it.
            engine::Log log;
            auto store = engine::KeyValueStore::Open(StoreFile(), log);
            store->SetInt("coins", 1234);
            store->SetString("vehicle", "van");
        }

        auto child = Start(With({"--headless"}));
        ASSERT_TRUE(e2e::WaitForText(LogFile(), "Depot Drive started", kExitTimeout)) << Log();
        std::this_thread::sleep_for(100ms);
        child->Signal(signal);
        ASSERT_EQ(child->Wait(kExitTimeout).value_or(-1), 0) << child->Stderr();

        std::string log = Log();
        Find(log, signal == SIGTERM ? "Received SIGTERM" : "Received SIGINT");
        Find(log, "a stop signal was received");
        Find(log, "Depot Drive stopped");

        // A closed store has checkpointed its write-ahead log away; a killed one leaves it behind.
        EXPECT_FALSE(std::filesystem::exists(DataDir() / "progress.sqlite-wal"));
        EXPECT_EQ(IntegrityCheck(StoreFile()), "ok");
        engine::Log log2;
        auto store = engine::KeyValueStore::Open(StoreFile(), log2);
        EXPECT_EQ(store->GetInt("coins"), 1234);
        EXPECT_EQ(store->GetString("vehicle"), "van");
    }
}

TEST_F(ProgramTest, HelpPrintsTheFlagsAndExitsZero) {
    auto child = Start({"--help"});
    ASSERT_EQ(child->Wait(kExitTimeout).value_or(-1), 0);
    Find(child->Stdout(), "--run-for SECONDS");
}

TEST_F(ProgramTest, BadCommandLinesExitTwoWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;  // expected on standard error
    };
    // args                                                  message
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"-x"}, "unknown flag '-x'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--run-for"}, "--run-for needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--data-dir="}, "--data-dir needs a non-empty value"},
        {{"--run-for", "soon"}, "--run-for needs a number of seconds >= 0, got 'soon'"},
        {{"--run-for", "-1"}, "got '-1'"},
        {{"--run-for", "2s"}, "got '2s'"},
        {{"--run-for=nan"}, "got 'nan'"},
        {{"--run-for", "inf"}, "got 'inf'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT in pixels (1..16384 each), got '1280'"},
        {{"--window", "0x720"}, "got '0x720'"},
        {{"--window", "1280x720x2"}, "got '1280x720x2'"},
        {{"--window=99999x10"}, "got '99999x10'"},
        {{"--now", "2026-02-30 10:00:00"},
         "--now needs a date and time \"YYYY-MM-DD HH:MM:SS\", got '2026-02-30"},
        {{"--now", "2026-01-01"}, "got '2026-01-01'"},
        {{"--now", "2026-01-01 25:00:00"}, "got '2026-01-01 25:00:00'"},
        {{"--seed", "-1"}, "--seed needs a whole number >= 0, got '-1'"},
        {{"--seed", "12ab"}, "got '12ab'"},
        {{"--record", "r.txt", "--headless"}, "--record needs a window; it cannot be used with --headless"},
        {{"--record", "r.txt", "--scenario", "s.txt"}, "it cannot be used with --scenario"},
        // No display here, so there is no window to record.
        {{"--record", "r.txt", "--fast", "--run-for", "1"}, "--record needs a window; there is none"},
        {{"--headless", "--fast", "--run-for", "1", "--scene", "NoSuchScene"}, "Unknown scene 'NoSuchScene'"},
        {{"--headless", "--fast", "--run-for", "1", "--content-dir", "/nonexistent/depot-drive"},
         "The content folder /nonexistent/depot-drive does not exist"},
        {{"--headless", "--scenario", "/dev/zero"}, "cannot read /dev/zero: not a regular file"},
        {{"--headless", "--scenario", "/nonexistent/script.txt"},
         "cannot read /nonexistent/script.txt: No such file"},
        {{"--headless", "--fast", "--run-for", "1", "--settings-server", "ftp://127.0.0.1"},
         "Settings server address \"ftp://127.0.0.1\" from --settings-server refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        // The case's own flags come last, so they win over the shared ones.
        std::vector<std::string> args = With({});
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto child = Start(args);
        ASSERT_EQ(child->Wait(kExitTimeout).value_or(-1), 2);
        std::string err = child->Stderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(child->Stdout().find("Depot Drive started"), std::string::npos);
    }
}

// The environment is held to the same rule as the flag that stands for it.
TEST_F(ProgramTest, RefusedEnvironmentValuesExitTwoLikeTheirFlags) {
    struct Case {
        const char* variable;
        const char* value;
        std::string message;
    };
    // variable, value, expected on standard error
    const std::vector<Case> cases = {
        {"DEPOT_DRIVE_SETTINGS_SERVER", "http://user@127.0.0.1:9",
         "from DEPOT_DRIVE_SETTINGS_SERVER refused"},
        {"DEPOT_DRIVE_CONTENT", "/nonexistent/depot-drive",
         "The content folder /nonexistent/depot-drive (from DEPOT_DRIVE_CONTENT) does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        setenv(c.variable, c.value, 1);
        // The settings server's own case leaves out the flag, so the environment's (loopback)
        // address is the one in force.
        std::vector<std::string> args = {"--headless", "--fast", "--run-for", "1", "--data-dir",
                                         DataDir().string(), "--log-file", LogFile().string()};
        if (std::string(c.variable) != "DEPOT_DRIVE_SETTINGS_SERVER")
            args.insert(args.end(), {"--settings-server", "http://127.0.0.1:9"});
        auto child = Start(args);
        const int exitCode = child->Wait(kExitTimeout).value_or(-1);
        unsetenv(c.variable);
        EXPECT_EQ(exitCode, 2);
        Find(child->Stderr(), c.message);
        EXPECT_EQ(child->Stdout().find("Depot Drive started"), std::string::npos);
    }
}

TEST_F(ProgramTest, AScenarioThatIsNoFileOrTooLargeIsRefusedWithoutReadingIt) {
    // A FIFO with no writer would block a plain open for ever.
    const std::filesystem::path fifo = dir_ / "script.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path large = dir_ / "large.txt";
    std::ofstream{large}.put('#');
    std::filesystem::resize_file(large, 4 * 1024 * 1024 + 1);
    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {fifo, "cannot read " + fifo.string() + ": not a regular file"},
        {dir_.Path(), "cannot read " + dir_.Path().string() + ": not a regular file"},
        {large, "it is 4194305 bytes, more than a scenario may hold (4194304)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        auto child = Start(With({"--headless", "--scenario", c.file.string()}));
        ASSERT_EQ(child->Wait(kExitTimeout).value_or(-1), 2);
        Find(child->Stderr(), c.message);
    }
}

TEST_F(ProgramTest, ALogFileThatCannotBeWrittenIsReportedOnTheConsole) {
    // /dev/full opens but refuses every write; a missing folder does not open.
    for (const std::string& file : {std::string("/dev/full"), (dir_ / "no-folder" / "game.log").string()}) {
        SCOPED_TRACE(file);
        auto child = Start({"--headless", "--fast", "--run-for", "0.1", "--data-dir", DataDir().string(),
                            "--settings-server", "http://127.0.0.1:9", "--log-file", file});
        ASSERT_EQ(child->Wait(kExitTimeout).value_or(-1), 0);
        Find(child->Stderr(), file);
        // The log itself still reaches the console.
        Find(child->Stdout(), "Depot Drive stopped");
    }
}

TEST_F(ProgramTest, AFailedCaptureExitsOneAndSaysSo) {
    // Headless there is nothing to capture; in a window (below) the file cannot be written.
    auto child =
        Start(With({"--headless", "--fast", "--run-for", "0.1", "--capture", (dir_ / "x.png").string()}));
    ASSERT_EQ(child->Wait(kExitTimeout).value_or(-1), 1);
    Find(child->Stderr(), "--capture needs a window; nothing was captured");
    EXPECT_EQ(Log().find("Captured the screen to"), std::string::npos);

    const std::string unwritable = (dir_ / "no-folder" / "x.png").string();
    int exitCode = -1;
    std::unique_ptr<e2e::ChildProcess> windowed;
    {
        e2e::OffscreenWindowEnvironment window;
        windowed = Start(With({"--fast", "--run-for", "0.1", "--capture", unwritable}));
        exitCode = windowed->Wait(kExitTimeout).value_or(-1);
    }
    EXPECT_EQ(Log().find("No window could be opened"), std::string::npos);
    EXPECT_EQ(exitCode, 1);
    Find(windowed->Stderr(), "Could not capture the screen to " + unwritable);
    EXPECT_EQ(Log().find("Captured the screen to"), std::string::npos);
}

}  // namespace
