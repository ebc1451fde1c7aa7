/*
 * Runs the countdown through a repeating engine callback and keeps the display and hurry warning
 * in step with it. StartTimer sets the time and Schedule starts the ticks; Tick lowers CurrentTime
 * and reports the end. Update only formats what is left. Pausing cancels the ticks but keeps
 * CurrentTime, so ResumeTimer continues from there.
 */
#include "game/play/Timer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr const char* kTickKey = "Tick";
constexpr const char* kHurryKey = "HurryOver";
}  // namespace

std::string Timer::Format(float units, bool checkPointFormat) {
    // Negative, infinite and NaN values become 0 before the cast, which is undefined for values an
    // integer cannot hold.
    const long long total = units > 0.0f && std::isfinite(units) ? static_cast<long long>(units) : 0;
    // 3725 units split into 1, 2 and 5. The short form shows "01:02", which matches about 62
    // seconds of play at 60 units per second.
    const long long hours = total / 3600;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    char text[64];
    if (checkPointFormat)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", hours, minutes);
    return text;
}

void Timer::Start() {
    if (HurryText) HurryText->SetActive(false);
    if (isRunning) StopTimer();
    // Held true so that a countdown starting inside the window does not warn at once; a time above
    // the window releases it early.
    isHurry = true;
    Invoke(kHurryKey, [this] { isHurry = false; }, kHurrySeconds);
}

void Timer::Update() {
    CurrentTimeSeconds = CurrentTime / 60.0f;
    formatedTime = GetTImeValueFormated();
    if (TimerText) TimerText->SetText(formatedTime);
}

bool Timer::Schedule() {
    // Written as a negated comparison so that NaN is refused too.
    if (!(Interval > 0.0f) || !std::isfinite(Interval)) {
        GetLog().Error("Timer on '" + GetObject().Name() + "' has an interval of " + std::to_string(Interval) +
                       "; it must be above 0, so the countdown does not run");
        return false;
    }
    // With the default 7, a tick comes about every 0.117 seconds and takes 7 units.
    const float period = Interval / 60.0f;
    InvokeRepeating(kTickKey, [this] { Tick(); }, period, period);
    isRunning = true;
    return true;
}

void Timer::StartTimer(float startTime) {
    // Without this, a restart would leave two ticks running and the time would fall twice as fast.
    if (isRunning) CancelInvoke(kTickKey);
    isRunning = false;
    CurrentTime = startTime > 0.0f ? startTime : 0.0f;
    Schedule();
    formatedTime = GetTImeValueFormated();
    if (TimerText) TimerText->SetText(formatedTime);
}

void Timer::Tick() {
    CurrentTime -= Interval;
    if (CurrentTime > 0.0f) return;
    CurrentTime = 0.0f;
    GetLog().Info("Time's Up . . . . .. . . . .  .");
    // Cancelled before the message goes out, so a receiver that starts a new countdown keeps its
    // tick.
    CancelInvoke(kTickKey);
    if (g_Controller)
        g_Controller->SendMessage(kTimesUpMessage, {}, engine::SendMessageOptions::DontRequireReceiver);
    else
        GetLog().Warning("Timer on '" + GetObject().Name() + "' has no g_Controller; nobody hears \"TimesUp\"");
}

void Timer::StopTimer() {
    if (!isRunning) return;
    isRunning = false;
    CancelInvoke(kTickKey);
}

void Timer::PauseTimer() {
    StopTimer();
}

void Timer::ResumeTimer() {
    if (!isRunning) Schedule();
}

void Timer::ResetTimer() {
    CurrentTime = MaxTime;
}

void Timer::ShowHurry(bool shown) {
    if (HurryText) HurryText->SetActive(shown);
}

std::string Timer::GetTImeValueFormated() {
    std::string text = Format(CurrentTime, isCheckPointFormat);
    // The window's 50 units pass in under a second, well within the 5 seconds isHurry stays set,
    // so one pass warns once. Going back above 700 arms it again.
    if (CurrentTime > kHurryWindowLow && CurrentTime <= kHurryWindowHigh && !isHurry) {
        isHurry = true;
        ShowHurry(true);
        CancelInvoke(kHurryKey);
        Invoke(kHurryKey, [this] {
            ShowHurry(false);
            isHurry = false;
        }, kHurrySeconds);
    } else if (CurrentTime > kHurryWindowHigh && isHurry) {
        CancelInvoke(kHurryKey);
        ShowHurry(false);
        isHurry = false;
    }
    return text;
}

}  // namespace game
