/*
 * Registers the controller with the runtime in Awake, for Instance to hand out, and carries out
 * the level's failure.
 */
#include "game/play/GameController.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/play/DamageManager.h"
#include "game/shell/TimeScales.h"

namespace game {

GameController* GameController::Instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->Process<GameControllerState>().Instance.Get() : nullptr;
}

void GameController::Awake() {
    GetRuntime().Process<GameControllerState>().Instance = this;
}

void GameController::GameFailed() {
    if (failed_) return;
    // Set before the steps below, so a call made while they run returns at once, and several fail
    // zones bring up one ad.
    failed_ = true;
    Clock().SetTimeScale(kDialogueTimeScale);
    DamageManager::SetDamageScore(0.0f);
    if (gameFailedScreen) gameFailedScreen->SetActive(true);
    AdInitializer::ShowGameFaillScreenAdd();
}

}  // namespace game
