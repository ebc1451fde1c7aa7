/*
 * Polls the back key at each update and, on a press, asks the runtime to load the scene named in
 * BackSceneName.
 */
#include "game/shell/BackHandler.h"

#include "game/shell/BackKey.h"

#include "engine/core/Runtime.h"

namespace game {

void BackHandler::Update() {
    if (BackKeyWentDown(GetRuntime())) OnBackKey();
}

void BackHandler::OnBackKey() {
    GetLog().Info("selectionscene Back1 ");
    GetRuntime().Scenes().LoadScene(BackSceneName);
    GetLog().Info("selectionscene Back 2");
}

}  // namespace game
