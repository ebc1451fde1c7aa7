/*
 * Copies the runtime's persistent data folder into PPath as text.
 */
#include "game/shell/PersistanceStoragePath.h"

#include "engine/core/Runtime.h"

namespace game {

void PersistanceStoragePath::Start() {
    PPath = GetRuntime().Paths().PersistentDataFolder().string();
}

}  // namespace game
