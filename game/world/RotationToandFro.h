#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "packages/tween/TweenArgs.h"

namespace game {

// Swings the object for ever between its starting local rotation and Rotation (Euler degrees),
// AnimationTime seconds each way, easing in and out.
class RotationToandFro : public engine::Behaviour {
  public:
    // What the swing was started with (filled in on the first frame).
    tween::Args tweenArgs;
    engine::Vector3 Rotation;
    float AnimationTime = 1.0f;

    void Start() override;
};

}  // namespace game
