/*
 * Hands the whole swing to the tween library once, in Start, and has no per-frame code: the
 * ping-pong loop supplies the way back.
 */
#include "game/world/RotationToandFro.h"

#include "engine/core/SceneObject.h"
#include "packages/tween/Tween.h"

namespace game {

void RotationToandFro::Start() {
    tweenArgs = tween::Args{{"rotation", Rotation},
                            {"time", AnimationTime},
                            {"islocal", true},
                            {"easeType", tween::EaseType::easeInOutCubic},
                            {"looptype", tween::LoopType::pingPong}};
    tween::RotateTo(GetObject(), tweenArgs);
}

}  // namespace game
