/*
 * Takes the player back from the store screen, by key or by button, to the scene whose name was
 * stored under a key. The lookup is static and takes the key, so the products screen uses it too.
 */
#include "game/menus/StoreSceneHandler.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/shell/BackKey.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/KIROGameplaySettings.h"

namespace game {

std::string StoreSceneHandler::BackScene(engine::Runtime& runtime, const char* key) {
    const std::string stored = runtime.Store().GetString(key, "");
    const std::string menu = KIROGameplaySettings::Instance(runtime).MAIN_MENU_NAME;
    if (stored.empty()) {
        runtime.GetLog().Warning(std::string(key) + " is empty; going back to " + menu);
        return menu;
    }
    // A name the scene manager does not know is caught before loading, so back still leads to the
    // main menu when the stored text is stale or mistyped.
    if (!runtime.Scenes().IsRegistered(stored)) {
        runtime.GetLog().Warning(std::string(key) + " names no scene (" + stored + "); going back to " + menu);
        return menu;
    }
    return stored;
}

void StoreSceneHandler::Update() {
    if (BackKeyWentDown(GetRuntime())) StoreBackPressed();
}

void StoreSceneHandler::StoreBackPressed() {
    KIROApplication::LoadLevel(GetRuntime(), BackScene(GetRuntime(), kBackSceneKey));
}

}  // namespace game
