#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    // Full edge lengths in the object's local space; negative values count as their size.
    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size);
    float Volume() const override;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

  private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
