/*
 * Handles the level's ads at start, then polls the back key and toggles the dialogue through one
 * reference to the open instance. The dialogue's own button can destroy it without clearing that
 * reference, so openness is tested on the object too. Closing by key takes the clock's speed from
 * the level's phase, as the dialogue's No does.
 */
#include "game/shell/GamePlaySceneBackHandler.h"

#include "game/shell/BackKey.h"

#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/shell/LevelPhaseScale.h"

namespace game {

void GamePlaySceneBackHandler::Start() {
    AdInitializer::HideBannerView();
    AdInitializer::ShowGamePlayStartAdd();
}

void GamePlaySceneBackHandler::Update() {
    if (BackKeyWentDown(GetRuntime())) OnBackKey();
}

bool GamePlaySceneBackHandler::IsExitDialogueOpen() const {
    // A dialogue destroyed this frame still reads as alive until the flush; it is closed already.
    return ExitDialogueInstance && !ExitDialogueInstance->IsDestroyed();
}

void GamePlaySceneBackHandler::OnBackKey() {
    GetLog().Info("Escape Button Pressed");
    if (!IsExitDialogueOpen()) {
        OpenExitDialogue();
        return;
    }
    Clock().SetTimeScale(LevelPhaseScale::Of(GetRuntime()));
    GetRuntime().Destroy(ExitDialogueInstance.Get());
    // Emptied only after Destroy has been given the object, since Get needs the reference still
    // set.
    ExitDialogueInstance.Reset();
    GetLog().Info("Destroy Exit Dialogue");
}

void GamePlaySceneBackHandler::OpenExitDialogue() {
    if (!ExitDialogue) {
        GetLog().Error("GamePlaySceneBackHandler on '" + Name() +
                       "' has no ExitDialogue template; no exit dialogue");
        return;
    }
    GetLog().Info("Instantiating Exit Dialogue");
    ExitDialogueInstance = GetScene().Instantiate(ExitDialogue);
}

}  // namespace game
