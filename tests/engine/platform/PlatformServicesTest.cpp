#include "engine/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <limits>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/log/CaptureLogSink.h"
#include "engine/log/Log.h"
#include "tests/engine/platform/PrintDateTime.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlatformServicesTest : public ::testing::Test {
protected:
    PlatformServicesTest() { log_.AddSink(sink_); }

    Log log_;
    std::shared_ptr<CaptureLogSink> sink_ = std::make_shared<CaptureLogSink>();
    PlatformServices services_{log_};
};

TEST_F(PlatformServicesTest, OpenURLAllowsOnlyWebAndStoreLinks) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/game?id=1&x=2", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/Path", true},
        {"market://details?id=com.example.depotdrive", true},
        {"itms-apps://itunes.apple.com/app/id123456", true},
        {"ITMS-APPSS://itunes.apple.com/app/id123456", true},
        {"itms://itunes.apple.com/app/id123456", true},
        {"https://example.com/$(touch%20x);`id`", true},  // harmless: never reaches a shell
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"example.com", false},
        {"-x", false},
        {"--help", false},
        {"://example.com", false},
        {"ftp://example.com", false},
        {"mailto:a@example.com", false},
        {"https:", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:example.com", false},
        {"market:", false},
        {"https://example.com/a b", false},
        {"https://example.com/\ttab", false},
        {"https://example.com/\nline", false},
        {"https://example.com/\x7f", false},
        {"ht tp://example.com", false},
        {"1http://example.com", false},
        {"https://play.example@evil.example/app", false},
        {"https://user:secret@example.com/", false},
        {"market://x@details?id=com.example", false},
        {"https://example.com/path@with-at", true},  // after the host an '@' is only path
        {"https://example.com/?ref=a@b", true},
        {"https+evil://example.com", false},
    };
    std::vector<std::string> expectedOpened;
    int refused = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(services_.OpenURL(c.url), c.allowed) << c.url;
        EXPECT_EQ(PlatformServices::IsUrlAllowed(c.url), c.allowed) << c.url;
        if (c.allowed)
            expectedOpened.emplace_back(c.url);
        else
            ++refused;
    }
    EXPECT_EQ(services_.OpenedUrls(), expectedOpened);
    int warnings = 0;
    for (const auto& e : sink_->Entries()) warnings += e.level == LogLevel::Warning;
    EXPECT_EQ(warnings, refused);
}

TEST_F(PlatformServicesTest, RefusedUrlIsLoggedWithoutRawControlCharacters) {
    EXPECT_FALSE(services_.OpenURL(std::string("https://a.com/\x1b[2J\0x", 20)));
    ASSERT_EQ(sink_->Entries().size(), 1u);
    const std::string& line = sink_->Entries()[0].message;
    EXPECT_NE(line.find("OpenURL refused"), std::string::npos);
    EXPECT_NE(line.find("\\x1B"), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.find('\0'), std::string::npos);
}

// Child processes of this one, running or exited but not reaped.
int ChildProcesses() {
    int children = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const size_t paren = line.rfind(')');
        if (paren == std::string::npos) continue;
        std::istringstream rest(line.substr(paren + 1));
        char state = 0;
        long ppid = 0;
        rest >> state >> ppid;
        children += ppid == getpid();
    }
    return children;
}

template <typename Pred>
bool WaitFor(Pred pred) {
    // Generous: only a broken launch ever waits this long.
    for (int i = 0; i < 500; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return pred();
}

TEST_F(PlatformServicesTest, LaunchPassesUrlAsOneArgumentWithoutShellAndReapsChild) {
    testing_support::TempDir temp("dd-platform-test");
    const fs::path out = temp.Path() / "args.txt";
    const fs::path script = temp.Path() / "fake-open";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$DD_TEST_LAUNCH_OUT.tmp\"\nmv "
             "\"$DD_TEST_LAUNCH_OUT.tmp\" "
             "\"$DD_TEST_LAUNCH_OUT\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    test::ScopedEnv env;
    env.Set("DD_TEST_LAUNCH_OUT", out.string());

    services_.SetLaunchUrls(true);
    services_.SetUrlLauncher(script.string());
    const std::string url = "https://example.com/?q=$(touch%20pwned);x=`id`&y='\"";
    ASSERT_TRUE(services_.OpenURL(url));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }));
    std::ifstream in(out);
    std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(args, "1|" + url + "|");
    EXPECT_FALSE(fs::exists(temp.Path() / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
    // Without reaping, the exited launcher would stay behind as a zombie.
    EXPECT_TRUE(WaitFor([] { return ChildProcesses() == 0; }));

    // A refused URL starts nothing even with launching on.
    fs::remove(out);
    EXPECT_FALSE(services_.OpenURL("file:///etc/passwd"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(PlatformServicesTest, MissingLauncherIsAnErrorNotACrash) {
    services_.SetLaunchUrls(true);
    services_.SetUrlLauncher("dd-no-such-launcher-program");
    EXPECT_FALSE(services_.OpenURL("https://example.com"));
    EXPECT_TRUE(sink_->ContainsFragment("could not start dd-no-such-launcher-program", LogLevel::Error));
}

TEST_F(PlatformServicesTest, LaunchingIsOffByDefault) {
    EXPECT_FALSE(services_.LaunchUrls());
    services_.SetUrlLauncher("dd-no-such-launcher-program");
    EXPECT_TRUE(services_.OpenURL("https://example.com"));
    EXPECT_TRUE(sink_->Entries().empty());
}

TEST_F(PlatformServicesTest, VibrateAndQuit) {
    EXPECT_EQ(services_.VibrateCount(), 0);
    services_.Vibrate();
    services_.Vibrate();
    EXPECT_EQ(services_.VibrateCount(), 2);
    EXPECT_EQ(sink_->Count("Vibrate"), 2);

    EXPECT_FALSE(services_.QuitRequested());
    services_.Quit();
    EXPECT_TRUE(services_.QuitRequested());
}

TEST_F(PlatformServicesTest, QualityLevelsAreClamped) {
    const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    EXPECT_EQ(services_.QualityLevelNames(), names);
    EXPECT_EQ(services_.QualityLevel(), 3);
    for (auto [set, expected] : {std::pair{0, 0}, {5, 5}, {2, 2}, {-1, 0}, {6, 5}, {1000, 5}}) {
        services_.SetQualityLevel(set);
        EXPECT_EQ(services_.QualityLevel(), expected) << set;
    }
}

TEST_F(PlatformServicesTest, FramePacingSettings) {
    EXPECT_EQ(services_.TargetFrameRate(), -1);
    services_.SetTargetFrameRate(60);
    EXPECT_EQ(services_.TargetFrameRate(), 60);
    services_.SetTargetFrameRate(0);
    EXPECT_EQ(services_.TargetFrameRate(), -1);

    EXPECT_EQ(services_.VSyncCount(), 0);
    for (auto [set, expected] : {std::pair{1, 1}, {4, 4}, {5, 4}, {-2, 0}}) {
        services_.SetVSyncCount(set);
        EXPECT_EQ(services_.VSyncCount(), expected) << set;
    }
}

TEST_F(PlatformServicesTest, NowOverride) {
    const DateTime fixed(2026, 3, 7, 16, 5, 9);
    services_.SetNowOverride(fixed);
    EXPECT_EQ(services_.Now(), fixed);
    services_.SetNowOverride(std::nullopt);
    EXPECT_NE(services_.Now(), fixed);
    EXPECT_TRUE(services_.Now().IsValid());
}

TEST_F(PlatformServicesTest, TheClockOffsetShiftsNowAndIsLogged) {
    const DateTime fixed(2026, 3, 7, 16, 5, 9);
    services_.SetNowOverride(fixed);
    services_.SetClockOffsetSeconds(24 * 3600.0);
    EXPECT_EQ(services_.Now(), DateTime(2026, 3, 8, 16, 5, 9));
    services_.SetClockOffsetSeconds(-1.5 * 3600.0);
    EXPECT_EQ(services_.Now(), DateTime(2026, 3, 7, 14, 35, 9));
    EXPECT_DOUBLE_EQ(services_.ClockOffsetSeconds(), -5400.0);
    // Not a time: refused, the clock stays where it was.
    services_.SetClockOffsetSeconds(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(services_.ClockOffsetSeconds(), -5400.0);
    EXPECT_TRUE(
        sink_->ContainsFragment("Device clock: now reads 2026-03-08T16:05:09 (+24.00 h", LogLevel::Info));
    EXPECT_TRUE(sink_->ContainsFragment("the clock is left as it was", LogLevel::Warning));
    // The device clock moves on under the offset.
    services_.SetNowOverride(std::nullopt);
    services_.SetClockOffsetSeconds(48 * 3600.0);
    const double ahead = services_.Now().TotalHoursSince(DateTime::Now());
    EXPECT_NEAR(ahead, 48.0, 0.01);
}

TEST(PlatformServicesCulture, StartsFromEnvironmentAndCanBeReplaced) {
    test::ScopedEnv env;
    env.Unset("LC_ALL");
    env.Unset("LC_TIME");
    env.Set("LANG", "de_DE.UTF-8");
    Log log;
    PlatformServices services(log);
    EXPECT_EQ(services.CurrentCulture().Name(), "de-DE");
    services.SetCulture(Culture::FromName("ja-JP"));
    EXPECT_EQ(services.CurrentCulture().Name(), "ja-JP");
}

}  // namespace
}  // namespace engine
