#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The ad facade that screens call. Its state is kept for the process; the hooks below are the
// screen events the game reports to it.
class AdInitializer : public engine::Behaviour {
public:
    // The level scene starts: the banner goes away while driving.
    static void HideBannerView();
    // The level scene starts, after the banner is hidden.
    static void ShowGamePlayStartAdd();
    // The level-selection screen starts.
    static void ShowSelectionScreenEntredAd();
    // The level's exit dialogue opens.
    static void ShowGameplayExitDialogueAdd();
    // The main menu's quit dialogue opens.
    static void ShowMainMenuExitDialogueAdd();
    // The player leaves a level through its exit dialogue.
    static void ShowBackToMainMenuScreenAdd();
};

}  // namespace game
