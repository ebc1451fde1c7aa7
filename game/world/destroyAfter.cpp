/*
 * Adds up frame time in Update; the IsDestroyed check avoids asking for the same removal twice.
 */
#include "game/world/destroyAfter.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"

namespace game {

void destroyAfter::Update() {
    timer += Clock().DeltaTime();
    if (destroyTime <= timer && !GetObject().IsDestroyed()) GetObject().GetRuntime().Destroy(&GetObject());
}

}  // namespace game
