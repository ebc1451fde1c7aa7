#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Culture.h"
#include "engine/platform/DateTime.h"

namespace engine {

class Log;

// The device services the game calls: links, vibration, quitting, graphics quality, frame pacing, clock
// and culture. Main thread only. Nothing here blocks.
class PlatformServices {
public:
    // `log` must outlive this object.
    explicit PlatformServices(Log& log);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // Opens a web or store link. Only http(s) with a host and the store schemes market, itms-apps,
    // itms-appss and itms are accepted (scheme in any case); control characters, white space, other schemes,
    // user info before the host ("user@host") and option-looking text are refused with a warning and give
    // false. Accepted links are recorded; the
    // launcher is started only when SetLaunchUrls(true), without a shell and without waiting for it. A
    // launcher that cannot be started is logged as an error and gives false; the link stays recorded.
    bool OpenURL(std::string_view url);
    // The check OpenURL makes; on refusal `reason` (when given) says why.
    static bool IsUrlAllowed(std::string_view url, std::string* reason = nullptr);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    // Off by default so tests and headless runs never start a browser; the windowed program turns it on.
    void SetLaunchUrls(bool launch) { launchUrls_ = launch; }
    bool LaunchUrls() const { return launchUrls_; }
    // The program given the URL as its only argument, looked up on PATH; "xdg-open" by default.
    void SetUrlLauncher(std::string program) { urlLauncher_ = std::move(program); }

    // This desktop has no vibration motor; the request is counted and logged so tests can see it.
    void Vibrate();
    int VibrateCount() const { return vibrateCount_; }

    // Asks the main loop to stop at the end of the frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Levels 0..5: "Very Low" .. "Ultra".
    static constexpr int kDefaultQualityLevel = 3;
    int QualityLevel() const { return qualityLevel_; }
    // Clamped into the range of QualityLevelNames().
    void SetQualityLevel(int level);
    const std::vector<std::string>& QualityLevelNames() const;

    // -1 is the platform default; any value <= 0 is stored as -1.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : -1; }
    // Vertical blanks per frame, clamped to 0..4; 0 turns vsync off.
    int VSyncCount() const { return vsyncCount_; }
    void SetVSyncCount(int count);

    // The time the game reads as "now": the override when set (tests of time-based rewards), else
    // the device clock; either shifted by the clock offset.
    DateTime Now() const;
    void SetNowOverride(std::optional<DateTime> now) { nowOverride_ = now; }
    // Moves "now" by this many seconds from the device clock while time goes on as usual (a run
    // started at a given date, a scenario that moves the device clock a day ahead). Logged, so a
    // run's log says what time the game saw.
    double ClockOffsetSeconds() const { return clockOffsetSeconds_; }
    void SetClockOffsetSeconds(double seconds);

    // Starts as Culture::FromEnvironment().
    const Culture& CurrentCulture() const { return culture_; }
    void SetCulture(Culture culture) { culture_ = std::move(culture); }

private:
    bool Launch(const std::string& url);
    void ReapChildren();

    Log& log_;
    std::vector<std::string> openedUrls_;
    bool launchUrls_ = false;
    std::string urlLauncher_ = "xdg-open";
    // Launched children no reaper thread could be started for; reaped without waiting on later calls.
    std::vector<pid_t> unreapedChildren_;
    int vibrateCount_ = 0;
    bool quitRequested_ = false;
    int qualityLevel_ = kDefaultQualityLevel;
    int targetFrameRate_ = -1;
    int vsyncCount_ = 0;
    std::optional<DateTime> nowOverride_;
    double clockOffsetSeconds_ = 0.0;
    Culture culture_;
};

}  // namespace engine
