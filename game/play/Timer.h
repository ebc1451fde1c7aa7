#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Text;
}

namespace game {

// The level countdown, in timer units: a tick every Interval / 60 seconds of game time takes Interval
// units off, so it loses 60 units per second. The display reads the units as the seconds of a time
// span, so its two groups show minutes and seconds of play left. At 0 it sends "TimesUp" to
// g_Controller. Its first frame must run before the level controller's (it stops any countdown), so
// it has an earlier execution order.
class Timer : public engine::Behaviour {
  public:
    static constexpr int kExecutionOrder = -50;
    static constexpr const char* kTimesUpMessage = "TimesUp";
    // The hurry warning shows once, for this long, when the time left passes through the window.
    static constexpr float kHurrySeconds = 5.0f;
    static constexpr float kHurryWindowLow = 650.0f;
    static constexpr float kHurryWindowHigh = 700.0f;

    bool isHurry = false;
    bool isRunning = false;
    bool isCheckPointFormat = false;
    float MaxTime = 0.0f;
    // Time left, in timer units; never below 0.
    float CurrentTime = 0.0f;
    float CurrentTimeSeconds = 0.0f;
    // Units per tick; must be above 0 (a countdown with 0 or less is refused).
    float Interval = 7.0f;
    std::string formatedTime;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::SceneObject> g_Controller;
    engine::Ref<engine::SceneObject> HurryText;

    void Start() override;
    void Update() override;

    void StartTimer(float startTime);
    void StopTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetTimer();
    // Formats CurrentTime and applies the hurry rule.
    std::string GetTImeValueFormated();

    // "MM:SS" of `units` (or "HH:MM:SS" with the check-point format), the units read as seconds of a
    // time span; below 0 reads as 0.
    static std::string Format(float units, bool checkPointFormat);

  private:
    bool Schedule();
    void Tick();
    void ShowHurry(bool shown);
};

}  // namespace game
