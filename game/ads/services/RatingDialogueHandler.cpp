/*
 * Carries out the player's answer to the rating prompt and slows the game while the prompt is up.
 * Each answer passes through DoneRating, whose done_ flag makes only the first one count. The
 * reminder flags themselves are kept by RatingSystem, which is looked up at each answer and may be
 * absent.
 */
#include "game/ads/services/RatingDialogueHandler.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/services/RatingSystem.h"

namespace game {

void RatingDialogueHandler::Awake() {
    hold_.Begin(Clock(), RatingSystem::kPromptTimeScale);
}

void RatingDialogueHandler::OnDestroy() {
    GetLog().Info("Script was destroyed");
    hold_.End(Clock());
}

void RatingDialogueHandler::DoneRating() {
    if (done_) return;
    done_ = true;
    hold_.End(Clock());
    GetRuntime().Destroy(&GetObject());
}

void RatingDialogueHandler::LeaveReminderMode() {
    RatingSystem* system = RatingSystem::Instance(GetRuntime());
    if (!system) return;
    // An event-based prompt matches neither test, so it leaves both reminder flags as they are.
    if (Type == RatingDialogueType::DayBased) system->StopDayBasedRatingRemindMeLatter();
    if (Type == RatingDialogueType::LaunchCountBased) system->StopLaunchCountRemindMeLatter();
}

void RatingDialogueHandler::RateButtonPressed() {
    if (done_) return;
    AdInitializer::RateUsButtonPress();
    DoneRating();
    LeaveReminderMode();
    // RatingSystem reads this key before an event-based prompt; its launch conditions do not
    // consult it.
    Store().SetInt("RatingSystemDisabled", 1);
}

void RatingDialogueHandler::NotNowButtonPressed() {
    if (done_) return;
    DoneRating();
    LeaveReminderMode();
}

void RatingDialogueHandler::RemindMeLatterButtonPressed() {
    if (done_) return;
    if (RatingSystem* system = RatingSystem::Instance(GetRuntime())) {
        // An event-based prompt belongs to neither launch trigger, so being reminded later
        // restarts both.
        if (Type == RatingDialogueType::LaunchCountBased || Type == RatingDialogueType::EventBaseds)
            system->StartLaunchCountRemindMeLatter();
        if (Type == RatingDialogueType::DayBased || Type == RatingDialogueType::EventBaseds)
            system->StartDayBasedRatingRemindMeLatter();
    }
    DoneRating();
}

}  // namespace game
