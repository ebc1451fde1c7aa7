#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
  public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Volume() const override;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

  private:
    float ScaledRadius(const Vector3& scale) const;
    float radius_ = 0.5f;
};

}  // namespace engine
