/*
 * Schedules the removal once, in Start, so there is no countdown to run each frame.
 */
#include "game/world/SelfDestruct.h"

#include "engine/core/Runtime.h"

namespace game {

void SelfDestruct::Start() {
    if (selfdestruct_in == 0.0f) return;
    Invoke("SelfDestruct", [this] { GetObject().GetRuntime().Destroy(&GetObject()); }, selfdestruct_in);
}

}  // namespace game
