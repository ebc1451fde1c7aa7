/*
 * Fixes both end points once in Start, then has Update ease towards one and swap on arrival.
 */
#include "game/world/MovementHandler.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace game {

void MovementHandler::Start() {
    startPosition = GetObject().GetTransform().LocalPosition();
    const engine::Vector3 axes(x, y, z);
    upperLimitPosition = startPosition + axes * upperLimit;
    lowerLimitPosition = startPosition + axes * lowerLimit;
}

void MovementHandler::Update() {
    fracJourney += speed;
    if (!positionSet) {
        newPosition = movingToUpperLimit ? upperLimitPosition : lowerLimitPosition;
        positionSet = true;
    }
    engine::Transform& t = GetObject().GetTransform();
    const float f = fracJourney * Clock().DeltaTime();
    t.SetLocalPosition(engine::Vector3::Lerp(t.LocalPosition(), newPosition, engine::Mathf::Clamp01(f)));
    // At speed 0.5 and 0.02 s frames, f reaches 1 after about 100 frames. The clamped Lerp has
    // then landed on the target, and the next frame picks the other limit.
    if (f >= 1.0f) {
        positionSet = false;
        fracJourney = 0.0f;
        movingToUpperLimit = !movingToUpperLimit;
    }
}

}  // namespace game
