/*
 * Sizes a Bullet sphere from a radius and the object's scale; shape and volume share one
 * scaled-radius rule.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/math/Mathf.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    // Signs are dropped, so scale (1, -3, 2) with radius 0.5 gives 1.5.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // The floor keeps a zero radius or scale from giving zero volume.
    return std::max(std::fabs(radius_) * s, 1e-4f);
}

float SphereCollider::Volume() const {
    float r = ScaledRadius(BuiltScale());
    return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

}  // namespace engine
