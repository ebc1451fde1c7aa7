#include "game/shell/MainMenuBackHandler.h"

#include "game/shell/BackKey.h"

#include "engine/core/Runtime.h"

namespace game {

void MainMenuBackHandler::Update() {
    if (BackKeyWentDown(GetRuntime())) OnBackKey();
}

bool MainMenuBackHandler::IsExitDialogueOpen() const {
    // A dialogue destroyed this frame still reads as alive until the flush; it is closed already.
    return ExitDialogueInstance && !ExitDialogueInstance->IsDestroyed();
}

void MainMenuBackHandler::OnBackKey() {
    GetLog().Info("Escape Button Pressed");
    if (!IsExitDialogueOpen()) {
        GameExitButtonPressed();
        return;
    }
    Clock().SetTimeScale(1.0f);
    GetRuntime().Destroy(ExitDialogueInstance.Get());
    ExitDialogueInstance.Reset();
    GetLog().Info("Destroy Exit Dialogue");
}

void MainMenuBackHandler::GameExitButtonPressed() {
    // A second dialogue would hide the first, which the back key could then never close.
    if (IsExitDialogueOpen()) return;
    if (!ExitDialogue) {
        GetLog().Error("MainMenuBackHandler on '" + Name() +
                       "' has no ExitDialogue template; no quit dialogue");
        return;
    }
    GetLog().Info("Instantiating Exit Dialogue");
    ExitDialogueInstance = GetScene().Instantiate(ExitDialogue);
}

}  // namespace game
