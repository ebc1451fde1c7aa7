#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/render/GpuResource.h"

namespace engine {

// Triangles with per-vertex position, normal, texture coordinate and colour, split into submeshes (one per
// material). Front faces wind clockwise as seen from outside, as everywhere in the left-handed engine.
// Normals and uv, when given, must have one entry per vertex; otherwise they are dropped (with zeros
// uploaded) rather than read out of range.
class Mesh : public GpuResource {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    // Keeps the triangles; call SetTriangles after shrinking the vertex list.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv);
    // Per-vertex colour (shaders read it as a_Color); without one entry per vertex, white is uploaded.
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);

    int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
    // Submesh 0 of a mesh never given triangles is empty.
    const std::vector<uint32_t>& Triangles(int submesh = 0) const;
    // Three indices per triangle. Returns false, with nothing changed, for a count not a multiple of three
    // or an index past the vertex list (the reason goes into Problem()).
    bool SetTriangles(std::vector<uint32_t> triangles, int submesh = 0);
    void SetSubMeshCount(int count);
    // Every submesh's triangles, in order.
    std::vector<uint32_t> AllTriangles() const;
    const std::string& Problem() const { return problem_; }

    // Area-weighted face normals averaged at each vertex (shared vertices come out smooth).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }

    void Clear();

  private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<uint32_t>> submeshes_;
    Bounds bounds_;
    std::string problem_;
};

}  // namespace engine
