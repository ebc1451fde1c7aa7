#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Where a two-bone limb (upper arm, forearm, hand) should reach, and how much.
struct TwoBoneGoal {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    // 0 keeps the pose as it is, 1 reaches the goal; between, the end aims partway (clamped to 0..1).
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    // The joint (elbow, knee) bends toward this point, as far as `hintWeight` says; without a hint it
    // keeps bending the way it bends now.
    Vector3 hint;
    float hintWeight = 0.0f;
};

// Turns `upper` and `lower` (world rotations) so that `end` reaches the goal: `end` must be a
// descendant of `lower`, and `lower` of `upper`. A goal out of reach stretches the limb straight toward
// it; one closer than the bones allow folds it as far as they go. Bones of zero length are left alone.
// Then `end` takes the goal's world rotation by the rotation weight.
void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const TwoBoneGoal& goal);

}  // namespace engine
