#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/platform/DateTime.h"
#include "game/ads/services/RateEvent.h"

namespace engine {
class Runtime;
}

namespace game {

class RatingDialogueHandler;

// Decides when the rating prompt comes up: after enough launches, after enough hours since a
// reference time (checked once per process, when the surviving instance starts), and after a game
// event reported by the ad facade has occurred often enough. One instance survives scene changes;
// a later one is destroyed at once and counts nothing. It hooks itself into the facade's
// RatingEventDidOccur, through a Ref, so a destroyed instance is never called.
//
// Stored dates are written as ISO text ("2026-03-01T09:00:00"), which every culture reads back; a
// date stored earlier in the culture's own form still reads. A stored date that does not read at
// all is logged and counted from now, so a damaged value cannot bring the prompt up on its own.
class RatingSystem : public engine::Behaviour {
  public:
    // Kept in runtime.Process<State>().
    struct State {
        engine::Ref<RatingSystem> Instance;
        // The launch conditions have been tested in this process.
        bool launchTested = false;
    };

    // The prompt slows the game to at most this while it shows.
    static constexpr float kPromptTimeScale = 0.1f;

    // Hours since the reference time after which the time-based prompt is due; 0 or less: never.
    int32_t OnLaunchDayLimit = 4;
    // The same after the player chose to be reminded later.
    int32_t OnLaunchDayReminder = 6;
    // Launches after which the launch-based prompt is due; 0 or less: never.
    int32_t OnLaunchLaunchLimit = 6;
    int32_t OnLaunchLaunchReminder = 12;
    ConditionType LaunchConditionType = ConditionType::OR;
    std::vector<RateEvent> RatingEvents;
    // Hours since the previous launch (logged only).
    float HoursSinceLastLaunch = 0.0f;
    float HoursSinceDayBasedRatingStarted = 0.0f;
    int32_t LaunchCount = 0;
    // The prompt to create; its root carries a RatingDialogueHandler.
    engine::Template RatingDialoguePrefab;
    // The prompt most recently created; empty once it has closed.
    engine::Ref<engine::SceneObject> RatingDialogueInstance;

    // The surviving instance of `runtime`'s process; null when none.
    static RatingSystem* Instance(engine::Runtime& runtime);

    void Awake() override;
    // Tests the launch conditions, once per process.
    void Start() override;
    void OnDestroy() override;

    // A game event from the facade. Names no entry carries change nothing.
    void EventDidOccur(const std::string& eventName);
    // Shows the prompt unless one is already open (a second one would stack over it). True when a
    // new prompt was made.
    bool ShowRatingUnconditionaly();
    // The prompt due at launch, with the counters it resets; None when none is due.
    RatingDialogueType TestLaunchConditions();

    void ResetDayBasedRatingTimeStart();
    void ResetLaunchCount();
    void ResetEventWithEventName(const std::string& eventName);
    void StartDayBasedRatingRemindMeLatter();
    void StartLaunchCountRemindMeLatter();
    void StopDayBasedRatingRemindMeLatter();
    void StopLaunchCountRemindMeLatter();
    void StopDayBasedRatingRemindMeLatterAndReset();
    void StopLaunchCountRemindMeLatterAndReset();

  private:
    // Reads a stored date; nullopt (with a warning) when the text is there but unreadable.
    std::optional<engine::DateTime> ReadDate(const char* key) const;
    void WriteDate(const char* key, const engine::DateTime& value);
    RatingDialogueHandler* OpenPrompt() const;
    void RunLaunch();

    bool duplicate_ = false;
};

}  // namespace game
