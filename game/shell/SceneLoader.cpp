/*
 * Forwards the requested scene name to KIROApplication::LoadLevel, together with the runtime.
 */
#include "game/shell/SceneLoader.h"

#include "game/shell/KIROApplication.h"

namespace game {

void SceneLoader::LoadScene(const std::string& name) {
    KIROApplication::LoadLevel(GetRuntime(), name);
}

}  // namespace game
