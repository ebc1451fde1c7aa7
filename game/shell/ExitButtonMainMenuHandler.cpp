/*
 * Drops the clock to a hundredth of normal speed on waking. Both answers set it back to 1 before
 * they quit or destroy the dialogue object, so the menu does not stay slowed after No.
 */
#include "game/shell/ExitButtonMainMenuHandler.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "game/ads/mediation/AdInitializer.h"

namespace game {

void ExitButtonMainMenuHandler::Awake() {
    Clock().SetTimeScale(0.01f);
    AdInitializer::ShowMainMenuExitDialogueAdd();
    GetLog().Info("Exit Dialogue");
}

void ExitButtonMainMenuHandler::ExitGameplayYesPressed() {
    Clock().SetTimeScale(1.0f);
    GetLog().Info("Quting Application");
    GetRuntime().Platform().Quit();
}

void ExitButtonMainMenuHandler::ExitGameplayNoPressed() {
    Clock().SetTimeScale(1.0f);
    GetRuntime().Destroy(&GetObject());
}

}  // namespace game
