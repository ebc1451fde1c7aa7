/*
 * Polls the back key each frame and sends it through the same method as the screen's back, which
 * borrows the store screen's lookup of the scene to return to.
 */
#include "game/menus/ProductSceneHandler.h"

#include "engine/core/Runtime.h"
#include "game/menus/StoreSceneHandler.h"
#include "game/shell/BackKey.h"
#include "game/shell/KIROApplication.h"

namespace game {

void ProductSceneHandler::Update() {
    if (BackKeyWentDown(GetRuntime())) StoreBackPressed();
}

void ProductSceneHandler::StoreBackPressed() {
    KIROApplication::LoadLevel(GetRuntime(), StoreSceneHandler::BackScene(GetRuntime(), kBackSceneKey));
}

}  // namespace game
