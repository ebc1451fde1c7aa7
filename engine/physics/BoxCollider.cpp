#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

float BoxCollider::Volume() const {
    Vector3 s = Abs(Vector3::Scale(size_, BuiltScale()));
    return s.x * s.y * s.z;
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
    Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
    // Bullet keeps its margin inside the box; a thin box needs a thinner margin to keep its size.
    float smallest = std::min({half.x, half.y, half.z});
    half = Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f));
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    shape->setMargin(std::clamp(smallest * 0.5f, 1e-4f, 0.04f));
    return shape;
}

}  // namespace engine
