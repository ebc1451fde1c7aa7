#include "game/shell/BackHandler.h"

#include "engine/core/Runtime.h"

namespace game {

void BackHandler::Update() {
    if (BackKeyPressed()) OnBackKey();
}

void BackHandler::OnBackKey() {
    GetLog().Info("selectionscene Back1 ");
    GetRuntime().Scenes().LoadScene(BackSceneName);
    GetLog().Info("selectionscene Back 2");
}

// Device input arrives with the input module; until then only OnBackKey() acts.
bool BackHandler::BackKeyPressed() const {
    return false;
}

}  // namespace game
