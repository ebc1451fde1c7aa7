/*
 * Fixes both limit angles in Start from the initial pose; Update then turns towards one of them
 * and swaps by a frame-driven counter.
 */
#include "game/world/PendulumHandler.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace game {

void PendulumHandler::Start() {
    const engine::Vector3 start = GetObject().GetTransform().LocalEulerAngles();
    const engine::Vector3 axes(x, y, z);
    upperLimitRotation = start + axes * upperLimit;
    lowerLimitRotation = start + axes * lowerLimit;
}

void PendulumHandler::Update() {
    fracJourney += speed;
    if (!positionSet) {
        newRotation = movingToUpperLimit ? upperLimitRotation : lowerLimitRotation;
        positionSet = true;
    }
    engine::Transform& t = GetObject().GetTransform();
    const engine::Vector3 now = t.LocalEulerAngles();
    const float f = Clock().DeltaTime() * fracJourney;
    // LerpAngle takes the shorter way round, so going from 350 to 10 degrees passes through 0
    // instead of sweeping back 340.
    t.SetLocalEulerAngles({engine::Mathf::LerpAngle(now.x, newRotation.x, f), engine::Mathf::LerpAngle(now.y, newRotation.y, f),
                           engine::Mathf::LerpAngle(now.z, newRotation.z, f)});
    // The counter alone decides the turn, whatever angle was reached: speed 0.01 turns after about
    // 100 frames.
    if (fracJourney >= 1.0f) {
        positionSet = false;
        fracJourney = 0.0f;
        movingToUpperLimit = !movingToUpperLimit;
    }
}

}  // namespace game
