#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

// A triangle mesh (three indices per triangle). Static meshes collide as triangles; convex ones
// as their hull. A mesh moving with a Rigidbody always collides as its hull, since a moving body
// cannot use a triangle soup.
class MeshCollider : public Collider {
  public:
    MeshCollider();
    ~MeshCollider() override;
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    bool Convex() const { return convex_; }
    void SetConvex(bool convex);
    float Volume() const override;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

  private:
    std::vector<Vector3> vertices_;
    std::vector<uint32_t> indices_;
    bool convex_ = false;
    // Triangle data Bullet reads in place; lives as long as the shape built on it.
    // The previous set is kept one rebuild longer: the old shape still points at it until swapped out.
    struct MeshData;
    std::unique_ptr<MeshData> meshData_, previousMeshData_;
    float volume_ = 0.0f;
};

}  // namespace engine
