#include "engine/physics/CharacterJoint.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    if (axis.SqrMagnitude() == 0.0f) {
        GetRuntime().GetLog().Error("CharacterJoint swing axis must not be zero on '" + GetObject().Name() +
                                    "'");
        return;
    }
    swingAxis_ = axis;
    Rebuild();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
    if (low > high) {
        GetRuntime().GetLog().Warning("CharacterJoint on '" + GetObject().Name() +
                                      "': the low twist limit is above the high one; swapped");
        std::swap(low, high);
    }
    lowTwist_ = low;
    highTwist_ = high;
    Rebuild();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
    swing1_ = std::fabs(swing1);
    swing2_ = std::fabs(swing2);
    Rebuild();
}

// Twist is about the frame's X (Bullet's cone twist axis), swing1 about Y, swing2 about Z.
btMatrix3x3 CharacterJoint::FrameBasis() const {
    return BasisFromAxes(Axis(), swingAxis_, 0);
}

// Bullet's twist range is symmetric: turning frame A to the middle of ours makes it [low, high].
btMatrix3x3 CharacterJoint::FrameAOffset() const {
    float middle = 0.5f * (lowTwist_ + highTwist_) * Mathf::Deg2Rad;
    return btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle));
}

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                    const btTransform& frameA,
                                                                    const btTransform& frameB) {
    auto joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
    float twistSpan = 0.5f * (highTwist_ - lowTwist_) * Mathf::Deg2Rad;
    // Bullet's first swing span is about Z, the second about Y.
    joint->setLimit(swing2_ * Mathf::Deg2Rad, swing1_ * Mathf::Deg2Rad, twistSpan);
    return joint;
}

}  // namespace engine
