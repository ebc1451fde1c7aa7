/*
 * Starts Loader on the configured SceneName, without asking KIROApplication for a scene; a missing
 * Loader is logged and ends the attempt.
 */
#include "game/shell/LoadCustomSceneOnStartWithSceneName.h"

#include "engine/core/Runtime.h"

namespace game {

void LoadCustomSceneOnStartWithSceneName::Start() {
    if (!Loader) {
        GetLog().Error("LoadCustomSceneOnStartWithSceneName on '" + Name() + "' has no Loader; '" +
                       SceneName + "' is not loaded");
        return;
    }
    Loader->DemoSceneLoadAsync(SceneName);
}

}  // namespace game
