/*
 * Counts launches, hours and game events in the key-value store and opens the rating prompt when a
 * limit is reached. Awake settles which instance survives and hooks it to the facade; Start then
 * runs the launch test once per process, and events arrive through the hook at any later time.
 * Both paths reset the counter that fell due, ask ShowRatingUnconditionaly for a prompt and mark
 * it with its cause. RatingDialogueHandler reads that cause to decide which reminder methods to
 * call back here.
 */
#include "game/ads/services/RatingSystem.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/services/RatingDialogueHandler.h"
#include "game/ads/settings/AdFacadeState.h"

namespace game {

namespace {

// These keys name data kept between launches, so renaming one abandons the value stored under the
// old name.
constexpr const char* kLastLaunchTime = "LastLaunchTime";
constexpr const char* kDayBasedRatingTimeStart = "DayBasedRatingTimeStart";
constexpr const char* kLaunchedCount = "LaunchedCount";
constexpr const char* kDayReminder = "DayBasedRatingRemindMeLatterStarted";
constexpr const char* kLaunchReminder = "LaunchCountRemindMeLatterStarted";
// RatingDialogueHandler writes this key as a literal of its own; the two spellings must stay the
// same.
constexpr const char* kDisabled = "RatingSystemDisabled";

// Hours as the log shows them.
std::string HoursText(float hours) {
    // to_string gives six decimals: 4.5 becomes "4.500000" and is trimmed to "4.5", while 4 is
    // trimmed to "4." and then loses the point.
    std::string text = std::to_string(hours);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string_view RatingDialogueTypeName(RatingDialogueType type) {
    switch (type) {
        case RatingDialogueType::None: return "None";
        case RatingDialogueType::DayBased: return "DayBased";
        case RatingDialogueType::LaunchCountBased: return "LaunchCountBased";
        case RatingDialogueType::EventBaseds: return "EventBaseds";
    }
    return "None";
}

RatingSystem* RatingSystem::Instance(engine::Runtime& runtime) {
    return runtime.Process<State>().Instance.Get();
}

void RatingSystem::Awake() {
    engine::Runtime& rt = GetRuntime();
    State& state = rt.Process<State>();
    if (state.Instance && state.Instance.Get() != this) {
        GetLog().Info("Destroying" + Name());
        // Start and OnDestroy check this flag, so a duplicate neither counts a launch nor unhooks
        // the survivor.
        duplicate_ = true;
        rt.Destroy(&GetObject());
        return;
    }
    GetLog().Info("Assigning Gameobject");
    // Detached first, so that its life does not hang on a parent that belongs to the scene.
    GetObject().GetTransform().SetParent(nullptr);
    state.Instance = this;
    rt.Scenes().KeepAcrossLoads(GetObject());
    GetLog().Info(Name());
    engine::Ref<RatingSystem> self = this;
    rt.Process<AdFacadeState>().RatingEventDidOccur = [self](const std::string& eventName) {
        if (RatingSystem* system = self.Get()) system->EventDidOccur(eventName);
    };
}

void RatingSystem::Start() {
    if (duplicate_) return;
    State& state = GetRuntime().Process<State>();
    // The flag lives in the process state and not in the instance, so an instance made after the
    // first is gone does not count the same launch again.
    if (state.launchTested) return;
    state.launchTested = true;
    RunLaunch();
}

void RatingSystem::OnDestroy() {
    if (duplicate_) return;
    engine::Runtime& rt = GetRuntime();
    State& state = rt.Process<State>();
    // Only the registered instance may clear the hook, which otherwise could belong to another
    // one.
    if (state.Instance.Get() != this) return;
    state.Instance.Reset();
    rt.Process<AdFacadeState>().RatingEventDidOccur = nullptr;
}

std::optional<engine::DateTime> RatingSystem::ReadDate(const char* key) const {
    engine::Runtime& rt = GetRuntime();
    const std::string text = Store().GetString(key, "");
    const engine::DateTime value = rt.Platform().CurrentCulture().ParseDateTime(text);
    // MinValue is taken as the sign that the text did not parse.
    if (value == engine::DateTime::MinValue()) {
        GetLog().Warning(std::string("Stored \"") + key + "\" \"" + text +
                         "\" is not a date; the rating prompt counts its hours from now");
        return std::nullopt;
    }
    return value;
}

void RatingSystem::WriteDate(const char* key, const engine::DateTime& value) {
    Store().SetString(key, value.ToIsoString());
}

void RatingSystem::RunLaunch() {
    engine::Runtime& rt = GetRuntime();
    engine::Log& log = GetLog();
    const engine::DateTime now = rt.Platform().Now();
    const std::string last = Store().GetString(kLastLaunchTime, "");
    log.Info("Last Saved Time" + last);
    HoursSinceLastLaunch = 0.0f;
    HoursSinceDayBasedRatingStarted = 0.0f;
    // Having no last-launch time marks the first launch, and the hours start counting from now.
    if (last.empty()) {
        log.Info("Game Is Launching For The First Time");
        WriteDate(kDayBasedRatingTimeStart, now);
    } else {
        // An unreadable value leaves the hours at 0. Nothing is repaired here because the end of
        // this method overwrites the key anyway.
        if (std::optional<engine::DateTime> lastLaunch = ReadDate(kLastLaunchTime))
            HoursSinceLastLaunch = static_cast<float>(now.TotalHoursSince(*lastLaunch));
        // An unreadable start is replaced with now; otherwise the hours would stay at 0 on every
        // later launch.
        if (std::optional<engine::DateTime> start = ReadDate(kDayBasedRatingTimeStart))
            HoursSinceDayBasedRatingStarted = static_cast<float>(now.TotalHoursSince(*start));
        else
            WriteDate(kDayBasedRatingTimeStart, now);
    }
    log.Info("Hours Since Last Launch" + HoursText(HoursSinceLastLaunch));
    log.Info("Hours Since HoursSinceDayBasedRatingStarted" + HoursText(HoursSinceDayBasedRatingStarted));

    // Counted before the test, so the current launch is included: with a limit of 6 the sixth
    // launch is the one that falls due.
    Store().SetInt(kLaunchedCount, Store().GetInt(kLaunchedCount, 0) + 1);
    LaunchCount = Store().GetInt(kLaunchedCount, 0);

    // Reads the hours and LaunchCount members, so both must be up to date by now.
    const RatingDialogueType due = TestLaunchConditions();
    if (due != RatingDialogueType::None) {
        log.Info("Launch Conditions passed");
        if (ShowRatingUnconditionaly())
            if (RatingDialogueHandler* prompt = OpenPrompt()) prompt->Type = due;
    }
    // Written last, since the code above needs the previous launch's time under this key.
    WriteDate(kLastLaunchTime, now);
}

RatingDialogueType RatingSystem::TestLaunchConditions() {
    // A limit of 0 or less would bring the prompt up on every launch: such a condition never holds.
    const bool dayReminder = Store().GetInt(kDayReminder, 0) == 1;
    // The reminder flag swaps the limit, not the counter. With the defaults, 5 hours satisfy the
    // normal limit of 4 but not the reminder limit of 6.
    const int32_t hourLimit = dayReminder ? OnLaunchDayReminder : OnLaunchDayLimit;
    const bool timeHolds = hourLimit > 0 && HoursSinceDayBasedRatingStarted >= static_cast<float>(hourLimit);
    const bool launchReminder = Store().GetInt(kLaunchReminder, 0) == 1;
    const int32_t launchLimit = launchReminder ? OnLaunchLaunchReminder : OnLaunchLaunchLimit;
    const bool launchHolds = launchLimit > 0 && LaunchCount >= launchLimit;

    RatingDialogueType result = RatingDialogueType::None;
    const bool due = LaunchConditionType == ConditionType::AND ? timeHolds && launchHolds : timeHolds || launchHolds;
    if (due) {
        // Each condition that holds has its own counter reset, and when both hold the launch count
        // names the result. With the defaults, 5 hours and 6 launches reset both and return
        // LaunchCountBased; 5 hours and 3 launches reset only the time and return DayBased. Under
        // AND both hold whenever the prompt is due, so the result is then LaunchCountBased.
        if (timeHolds) {
            result = RatingDialogueType::DayBased;
            ResetDayBasedRatingTimeStart();
        }
        if (launchHolds) {
            result = RatingDialogueType::LaunchCountBased;
            ResetLaunchCount();
        }
    }
    GetLog().Info("Testing Launch Conditions" + std::string(RatingDialogueTypeName(result)));
    return result;
}

void RatingSystem::EventDidOccur(const std::string& eventName) {
    engine::Log& log = GetLog();
    for (const RateEvent& entry : RatingEvents) {
        if (entry.RateEventName != eventName) continue;
        if (entry.RateEventLimit <= 0) {
            log.Warning("Rate event \"" + eventName + "\" has a limit of " + std::to_string(entry.RateEventLimit) +
                        "; it is ignored");
            continue;
        }
        // The count is stored under the event's own name, so an event name must not equal one of
        // the system's keys above.
        const int count = Store().GetInt(eventName, 0) + 1;
        Store().SetInt(eventName, count);
        log.Info("Events Occured " + std::to_string(count) + " Total Events To Occor " +
                 std::to_string(entry.RateEventLimit) + " Event Name is " + eventName);
        if (count < entry.RateEventLimit) continue;
        // Reset before the disabled check, so the count starts over even when no prompt follows.
        ResetEventWithEventName(eventName);
        log.Info("Showing Event Based Rating Dialogue");
        if (Store().GetInt(kDisabled, 0) != 1) {
            log.Info("Showing Event Based Rating");
            if (ShowRatingUnconditionaly())
                if (RatingDialogueHandler* prompt = OpenPrompt()) prompt->Type = RatingDialogueType::EventBaseds;
        }
        // Once a limit is reached, later entries of the same name are not looked at for this
        // occurrence.
        break;
    }
}

bool RatingSystem::ShowRatingUnconditionaly() {
    if (RatingDialogueInstance) {
        GetLog().Info("A rating prompt is already open; no second one is shown");
        return false;
    }
    if (!RatingDialoguePrefab) {
        GetLog().Warning("RatingSystem '" + Name() + "' has no RatingDialoguePrefab; no rating prompt shown");
        return false;
    }
    GetLog().Info("Showing Rating ");
    RatingDialogueInstance = GetRuntime().ActiveScene().Instantiate(RatingDialoguePrefab);
    // False when nothing was created, so callers do not go looking for a handler.
    return static_cast<bool>(RatingDialogueInstance);
}

RatingDialogueHandler* RatingSystem::OpenPrompt() const {
    engine::SceneObject* prompt = RatingDialogueInstance.Get();
    // Null when the prompt has gone or its root carries no handler; callers test for both at once.
    return prompt ? prompt->GetComponent<RatingDialogueHandler>() : nullptr;
}

void RatingSystem::ResetDayBasedRatingTimeStart() {
    WriteDate(kDayBasedRatingTimeStart, GetRuntime().Platform().Now());
}

void RatingSystem::ResetLaunchCount() {
    Store().SetInt(kLaunchedCount, 0);
}

void RatingSystem::ResetEventWithEventName(const std::string& eventName) {
    Store().SetInt(eventName, 0);
}

void RatingSystem::StartDayBasedRatingRemindMeLatter() {
    // Restarting the time makes the reminder limit run from the answer: with 6 hours, an answer at
    // 10:00 makes the prompt due at a launch from 16:00 on.
    ResetDayBasedRatingTimeStart();
    Store().SetInt(kDayReminder, 1);
}

void RatingSystem::StartLaunchCountRemindMeLatter() {
    // The launches counted so far are dropped, so with the default reminder limit it takes 12 new
    // ones.
    ResetLaunchCount();
    Store().SetInt(kLaunchReminder, 1);
}

void RatingSystem::StopDayBasedRatingRemindMeLatter() {
    // Only the limit goes back to normal; the hours already counted stay, unlike in the variant
    // that also resets.
    Store().SetInt(kDayReminder, 0);
}

void RatingSystem::StopLaunchCountRemindMeLatter() {
    Store().SetInt(kLaunchReminder, 0);
}

void RatingSystem::StopDayBasedRatingRemindMeLatterAndReset() {
    ResetDayBasedRatingTimeStart();
    StopDayBasedRatingRemindMeLatter();
}

void RatingSystem::StopLaunchCountRemindMeLatterAndReset() {
    ResetLaunchCount();
    StopLaunchCountRemindMeLatter();
}

}  // namespace game
