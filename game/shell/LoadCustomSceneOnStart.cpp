/*
 * Hands the scene that KIROApplication::SceneToLoad returns over to Loader; without a Loader it
 * logs an error and loads nothing.
 */
#include "game/shell/LoadCustomSceneOnStart.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "game/shell/KIROApplication.h"

namespace game {

void LoadCustomSceneOnStart::Start() {
    if (!Loader) {
        GetLog().Error("LoadCustomSceneOnStart on '" + Name() + "' has no Loader; the loading scene stays");
        return;
    }
    Loader->DemoSceneLoadAsync(KIROApplication::SceneToLoad(GetRuntime()));
}

}  // namespace game
