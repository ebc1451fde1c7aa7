/*
 * Builds a Bullet capsule from a radius, a full height and an axis. The setters store a value and
 * call ShapeChanged, which comes back through BuildShape. BuildShape and Volume both size the
 * capsule with Scaled, so the volume matches the shape in use.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/math/Mathf.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& height) const {
    Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
    int axis = static_cast<int>(direction_);
    // The larger of the two cross-axis scales keeps the capsule round. Along Y with scale (2, 3,
    // 1), radius 0.5 and height 2 become radius 1 and height 6, leaving a straight part of 4.
    float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    radius = std::max(std::fabs(radius_) * across, 1e-4f);
    // Never below two radii, so the straight part cannot go negative.
    height = std::max(std::fabs(height_) * s[axis], 2.0f * radius);
}

float CapsuleCollider::Volume() const {
    float r, h;
    Scaled(BuiltScale(), r, h);
    return Mathf::PI * r * r * (h - 2.0f * r) + 4.0f / 3.0f * Mathf::PI * r * r * r;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) {
    float r, h;
    Scaled(scale, r, h);
    // Bullet's height is the straight part between the caps.
    float straight = h - 2.0f * r;
    switch (direction_) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        case Axis::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace engine
