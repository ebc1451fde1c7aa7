#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// Gathers solid pieces into one mesh: boxes with bevelled edges, outlines extruded sideways and
// profiles turned on a lathe. Every piece is closed and wound clockwise seen from outside (outward
// normals), flat at its creases and smooth where a turn between faces is under the piece's smooth
// angle. Pieces go into the current submesh, so one mesh carries a whole model with one submesh per
// material; texture coordinates are the surface's own metres, projected on its main axis, so a
// repeating texture keeps one scale over every piece.
class MeshBuilder {
  public:
    // Pieces added from now on go into this submesh (>= 0).
    void SetSubmesh(int submesh);
    int Submesh() const { return submesh_; }
    // Pose (and uniform size) of the pieces added from now on, in the mesh's space.
    void SetPose(const Vector3& position, const Quaternion& rotation = Quaternion::Identity(), float scale = 1.0f);
    void ResetPose() { SetPose(Vector3::Zero()); }

    // A box of `size` about `centre`; `bevel` (metres, clamped to under half the smallest side) cuts
    // every edge and corner at 45 degrees.
    void Box(const Vector3& centre, const Vector3& size, float bevel = 0.0f);
    // A convex outline in the side plane, as (z, y) pairs in either winding, extruded across X from
    // `x0` to `x1`. Fewer than three distinct points add nothing.
    void Extrude(std::span<const Vector2> outline, float x0, float x1, float smoothDegrees = 0.0f);
    // A profile of (x, radius) pairs turned about the X axis by `segments` steps (at least 3). An open
    // profile is closed down the axis from its last point back to its first (a flat end cap where a
    // radius is not 0); with `ring` the profile is a loop off the axis (a tyre, a rim) instead.
    void Lathe(std::span<const Vector2> profile, int segments, bool ring, float smoothDegrees = 0.0f);
    // A ball of `radius` about `centre`, `size` scaling it per axis (a head, a bush).
    void Ball(const Vector3& centre, float radius, int segments = 12, const Vector3& size = Vector3::One());

    bool Empty() const { return positions_.empty(); }
    size_t VertexCount() const { return positions_.size(); }
    size_t TriangleCount() const;
    // The mesh of everything added, one submesh per index up to the highest used (unused ones empty),
    // with its bounds.
    std::shared_ptr<Mesh> Build(std::string name) const;

  private:
    // A convex planar polygon facing `outward`, with its own normal per corner (or the face's).
    void Polygon(std::span<const Vector3> corners, const Vector3& outward, std::span<const Vector3> normals = {});
    uint32_t Vertex(const Vector3& position, const Vector3& normal, const Vector3& faceNormal);

    int submesh_ = 0;
    Matrix4x4 pose_ = Matrix4x4::Identity();
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<uint32_t>> triangles_;
};

}  // namespace engine
