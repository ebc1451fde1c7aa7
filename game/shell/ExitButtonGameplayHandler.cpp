/*
 * Slows the game clock when the dialogue wakes and sets it again on either answer. Waking also
 * copies the main-menu name that Yes later loads, so a settings change made while the dialogue is
 * open does not reach it. No destroys the whole dialogue object, not just this component.
 */
#include "game/shell/ExitButtonGameplayHandler.h"

#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/LevelPhaseScale.h"
#include "game/shell/TimeScales.h"

namespace game {

void ExitButtonGameplayHandler::Awake() {
    Clock().SetTimeScale(kDialogueTimeScale);
    AdInitializer::ShowGameplayExitDialogueAdd();
    GameplayExitSceneName = KIROGameplaySettings::Instance(GetRuntime()).MAIN_MENU_NAME;
}

void ExitButtonGameplayHandler::ExitGameplayYesPressed() {
    Clock().SetTimeScale(kPlayTimeScale);
    KIROApplication::LoadLevel(GetRuntime(), GameplayExitSceneName);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void ExitButtonGameplayHandler::ExitGameplayNoPressed() {
    // Back to whatever the level was doing under the dialogue: paused, failed, complete or playing.
    Clock().SetTimeScale(LevelPhaseScale::Of(GetRuntime()));
    GetRuntime().Destroy(&GetObject());
}

}  // namespace game
