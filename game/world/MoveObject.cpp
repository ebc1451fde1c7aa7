/*
 * Starts a single tween towards the position Destination has at Start; later moves of Destination
 * are not followed.
 */
#include "game/world/MoveObject.h"

#include "engine/log/Log.h"
#include "packages/tween/Tween.h"

namespace game {

void MoveObject::Start() {
    if (!Destination) {
        GetLog().Warning("MoveObject " + GetObject().Name() + " has no Destination; it stays put");
        return;
    }
    tween::MoveTo(GetObject(), {{"position", Destination->GetTransform().Position()}, {"time", moveSpeed}});
}

}  // namespace game
