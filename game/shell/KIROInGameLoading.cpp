/*
 * Moves straight from the loading scene to whichever scene KIROApplication::SceneToLoad returns,
 * with no progress display.
 */
#include "game/shell/KIROInGameLoading.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "game/shell/KIROApplication.h"

namespace game {

void KIROInGameLoading::Start() {
    GetRuntime().Scenes().LoadScene(KIROApplication::SceneToLoad(GetRuntime()));
}

}  // namespace game
