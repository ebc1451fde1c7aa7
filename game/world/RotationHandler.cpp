/*
 * Adds one turn per frame: at default speed a 0.02 s frame gives 50 x 0.02 x 50 = 50 degrees.
 */
#include "game/world/RotationHandler.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"

namespace game {

void RotationHandler::Update() {
    GetObject().GetTransform().Rotate(engine::Vector3(x, y, z) * (speed * Clock().DeltaTime() * speed), engine::Space::Self);
}

}  // namespace game
