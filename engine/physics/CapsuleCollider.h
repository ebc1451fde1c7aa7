#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; height includes both caps (a height below 2 * radius is a sphere).
class CapsuleCollider : public Collider {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    Axis Direction() const { return direction_; }
    void SetDirection(Axis axis);
    float Volume() const override;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

  private:
    void Scaled(const Vector3& scale, float& radius, float& height) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
