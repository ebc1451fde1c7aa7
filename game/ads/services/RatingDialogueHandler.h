#pragma once

#include "engine/core/Behaviour.h"
#include "game/ads/services/RateEvent.h"
#include "game/ads/services/TimeScaleHold.h"

namespace game {

// The rating prompt on screen. While it shows the game runs at no more than
// RatingSystem::kPromptTimeScale; when it goes, by an answer or with its scene, the time scale it
// found comes back (unless something else has set the clock meanwhile). Its buttons are bound to
// the three answers.
class RatingDialogueHandler : public engine::Behaviour {
  public:
    // Why the prompt is showing; set by the rating system when it makes the prompt.
    RatingDialogueType Type = RatingDialogueType::None;

    void Awake() override;
    void OnDestroy() override;

    // Opens the store page, closes, leaves reminder mode and stops the event-based prompt for good.
    void RateButtonPressed();
    // Closes and leaves reminder mode.
    void NotNowButtonPressed();
    // Restarts the trigger that brought the prompt up in reminder mode, then closes.
    void RemindMeLatterButtonPressed();
    // Closes the prompt; later calls do nothing.
    void DoneRating();

  private:
    void LeaveReminderMode();

    TimeScaleHold hold_;
    bool done_ = false;
};

}  // namespace game
