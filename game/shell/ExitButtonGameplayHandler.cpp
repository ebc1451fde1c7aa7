#include "game/shell/ExitButtonGameplayHandler.h"

#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/KIROGameplaySettings.h"

namespace game {

void ExitButtonGameplayHandler::Awake() {
    Clock().SetTimeScale(0.01f);
    AdInitializer::ShowGameplayExitDialogueAdd();
    GameplayExitSceneName = KIROGameplaySettings::Instance(GetRuntime()).MAIN_MENU_NAME;
}

void ExitButtonGameplayHandler::ExitGameplayYesPressed() {
    Clock().SetTimeScale(1.0f);
    KIROApplication::LoadLevel(GetRuntime(), GameplayExitSceneName);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void ExitButtonGameplayHandler::ExitGameplayNoPressed() {
    Clock().SetTimeScale(1.0f);
    GetRuntime().Destroy(&GetObject());
}

}  // namespace game
