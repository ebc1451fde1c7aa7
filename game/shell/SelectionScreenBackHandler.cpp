#include "game/shell/SelectionScreenBackHandler.h"

#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdInitializer.h"

namespace game {

void SelectionScreenBackHandler::Start() {
    AdInitializer::ShowSelectionScreenEntredAd();
}

void SelectionScreenBackHandler::Update() {
    if (BackKeyPressed()) OnBackKey();
}

void SelectionScreenBackHandler::OnBackKey() {
    GetLog().Info("selectionscene Back1 ");
    GetRuntime().Scenes().LoadScene(MainMenuSceneName);
    GetLog().Info("selectionscene Back 2");
}

// Device input arrives with the input module; until then only OnBackKey() acts.
bool SelectionScreenBackHandler::BackKeyPressed() const {
    return false;
}

}  // namespace game
