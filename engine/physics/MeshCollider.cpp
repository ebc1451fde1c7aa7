/*
 * Turns a vertex and index list into a Bullet collision shape. BuildShape() checks the mesh, bakes
 * the scale into the vertices and makes a convex hull for convex or body-attached colliders, or a
 * triangle mesh otherwise; it returns null when the mesh is empty or unusable. The triangle shape
 * reads its data from meshData_, which must therefore outlive it.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"

namespace engine {

// btTriangleIndexVertexArray points into the two vectors instead of copying them, so they must not
// be resized or freed while a shape uses the array.
struct MeshCollider::MeshData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

float MeshCollider::Volume() const {
    return volume_;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
    volume_ = 0.0f;
    if (vertices_.empty()) return nullptr;  // not given a mesh yet
    const std::string& name = GetObject().Name();
    // Empty indices pass here, since a hull needs only vertices; the triangle path rejects them
    // below.
    if (indices_.size() % 3 != 0 ||
        std::any_of(indices_.begin(), indices_.end(), [&](uint32_t i) { return i >= vertices_.size(); })) {
        GetRuntime().GetLog().Error(
            "MeshCollider on '" + name +
            "': indices must come in threes and name existing vertices; the mesh is ignored");
        return nullptr;
    }
    Vector3 lo = Vector3::PositiveInfinity(), hi = Vector3::NegativeInfinity();
    std::vector<Vector3> scaled;
    scaled.reserve(vertices_.size());
    for (const Vector3& v : vertices_) {
        scaled.push_back(Vector3::Scale(v, scale));
        lo = Vector3::Min(lo, scaled.back());
        hi = Vector3::Max(hi, scaled.back());
    }
    Vector3 extent = hi - lo;
    // The hull's bounding box stands in for its volume when the mass is spread.
    volume_ = std::max(extent.x, 1e-3f) * std::max(extent.y, 1e-3f) * std::max(extent.z, 1e-3f);

    // Bullet's triangle mesh shape is meant for static objects, so a collider with a body gets a
    // hull.
    if (convex_ || AttachedRigidbody()) {
        if (!convex_)
            GetRuntime().Process<Physics>().WarnOnce(
                "MeshCollider on '" + name + "' moves with a Rigidbody, so it collides as its convex hull");
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips recomputing the bounds for each point; recalcLocalAabb() does it
        // once afterwards.
        for (const Vector3& v : scaled) hull->addPoint(ToBullet(v), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        return hull;
    }
    if (indices_.empty()) {
        GetRuntime().GetLog().Error("MeshCollider on '" + name + "' has no triangles; the mesh is ignored");
        return nullptr;
    }
    auto data = std::make_unique<MeshData>();
    for (const Vector3& v : scaled) {
        data->vertices.push_back(v.x);
        data->vertices.push_back(v.y);
        data->vertices.push_back(v.z);
    }
    data->indices.assign(indices_.begin(), indices_.end());
    data->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(data->indices.size() / 3), data->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(scaled.size()), data->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    auto shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
    // The shape from the previous build may still be in use and points into the old buffers, so
    // they are kept for one more build.
    previousMeshData_ = std::move(meshData_);
    meshData_ = std::move(data);
    return shape;
}

}  // namespace engine
