/*
 * Asks for the selection screen's ad when the scene starts, then polls the back key every frame. A
 * press loads MainMenuSceneName directly, without going through KIROApplication.
 */
#include "game/shell/SelectionScreenBackHandler.h"

#include "game/shell/BackKey.h"

#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdInitializer.h"

namespace game {

void SelectionScreenBackHandler::Start() {
    AdInitializer::ShowSelectionScreenEntredAd();
}

void SelectionScreenBackHandler::Update() {
    if (BackKeyWentDown(GetRuntime())) OnBackKey();
}

void SelectionScreenBackHandler::OnBackKey() {
    GetLog().Info("selectionscene Back1 ");
    GetRuntime().Scenes().LoadScene(MainMenuSceneName);
    GetLog().Info("selectionscene Back 2");
}

}  // namespace game
