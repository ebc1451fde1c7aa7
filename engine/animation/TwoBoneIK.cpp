#include "engine/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// A unit vector across `axis`, for when nothing else says which way a joint bends.
Vector3 AnyPerpendicular(const Vector3& axis) {
    Vector3 p = Vector3::Cross(axis, Vector3::Up());
    if (p.SqrMagnitude() < 1e-8f) p = Vector3::Cross(axis, Vector3::Right());
    return p.Normalized();
}

// The part of `v` across the unit vector `axis`, normalised; zero when `v` lies along it.
Vector3 Across(const Vector3& v, const Vector3& axis) {
    Vector3 p = v - axis * Vector3::Dot(v, axis);
    return p.SqrMagnitude() < 1e-10f ? Vector3::Zero() : p.Normalized();
}

}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const TwoBoneGoal& goal) {
    const float wp = Mathf::Clamp01(goal.positionWeight);
    const float wr = Mathf::Clamp01(goal.rotationWeight);
    if (wp > 0.0f) {
        const Vector3 a = upper.Position(), b = lower.Position(), c = end.Position();
        const float lab = (b - a).Magnitude(), lbc = (c - b).Magnitude();
        const Vector3 target = Vector3::LerpUnclamped(c, goal.position, wp);
        Vector3 toTarget = target - a;
        const float reach = toTarget.Magnitude();
        // A goal at the root itself gives no direction: fold along the way the limb points now.
        Vector3 dir = reach > 1e-6f ? toTarget / reach : (c - a).Normalized();
        if (lab > 1e-6f && lbc > 1e-6f && dir.SqrMagnitude() > 0.5f) {
            // Just short of full stretch, so the joint keeps its bending direction for the next frame.
            const float d = Mathf::Clamp(reach, std::fabs(lab - lbc) + 1e-4f, lab + lbc - 1e-4f);
            // The bending side: the joint as it is, pulled toward the hint by its weight.
            Vector3 bend = Across(b - a, dir);
            if (goal.hintWeight > 0.0f) {
                const Vector3 toHint = Across(goal.hint - a, dir);
                if (toHint.SqrMagnitude() > 0.0f)
                    bend = Across(Vector3::LerpUnclamped(bend, toHint, Mathf::Clamp01(goal.hintWeight)), dir);
            }
            if (bend.SqrMagnitude() == 0.0f) bend = AnyPerpendicular(dir);
            const float along = (lab * lab - lbc * lbc + d * d) / (2.0f * d);
            const float height = std::sqrt(std::max(0.0f, lab * lab - along * along));
            const Vector3 joint = a + dir * along + bend * height;
            const Vector3 tip = a + dir * d;
            upper.SetRotation(Quaternion::FromToRotation(b - a, joint - a) * upper.Rotation());
            const Vector3 b2 = lower.Position(), c2 = end.Position();
            lower.SetRotation(Quaternion::FromToRotation(c2 - b2, tip - b2) * lower.Rotation());
        }
    }
    if (wr > 0.0f) end.SetRotation(Quaternion::Slerp(end.Rotation(), goal.rotation, wr));
}

}  // namespace engine
