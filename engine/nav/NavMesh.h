#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class Matrix4x4;

// What a mesh is baked for. Lengths in metres, angles in degrees.
struct NavMeshBuildSettings {
    // Walkable ground keeps this far from walls and edges; the widest agent that uses the mesh.
    float agentRadius = 0.5f;
    // Clearance an agent needs over the ground.
    float agentHeight = 2.0f;
    // Steeper triangles are not walkable (0..90).
    float agentMaxSlope = 45.0f;
    // Steps up to this height are climbed.
    float agentClimb = 0.4f;
    // Voxel size across and up; smaller is finer and slower to bake (the grid is capped at 4096 cells a side).
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    // Walkable islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
};

enum class NavMeshPathStatus {
    PathComplete,  // ends at the destination
    PathPartial,   // ends at the reachable point nearest the destination
    PathInvalid,   // no path: the start or the destination is off the mesh
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // From the start to the path's end, turning points only.
    std::vector<Vector3> corners;
    float Length() const;
};

// The triangles a mesh is baked from, in world space, with their bounds.
struct NavMeshSourceGeometry {
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle, either winding (boxes are turned to face outwards).
    std::vector<int> triangles;

    bool Empty() const { return triangles.empty(); }
    // A box of `size` around `center` in the local space of `localToWorld`, faces pointing outwards.
    void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);
    // Triangles of a mesh in the local space of `localToWorld`, keeping the mesh's winding.
    void AddMesh(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices);
    void Bounds(Vector3& min, Vector3& max) const;
};

// A baked navigation mesh (Recast) with its path queries (Detour). Not copyable.
class NavMesh {
  public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Bakes the walkable surface of `geometry` within [boundsMin, boundsMax] (the geometry's own
    // bounds when min is not below max on x and z). Replaces an earlier mesh. False, with the reason in
    // `error`, when nothing walkable came out; the mesh is then empty.
    bool Bake(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& settings, std::string& error,
              const Vector3& boundsMin = Vector3::Zero(), const Vector3& boundsMax = Vector3::Zero());
    bool IsBaked() const { return query_ != nullptr; }
    const NavMeshBuildSettings& Settings() const { return settings_; }
    int PolygonCount() const { return polygons_; }

    // The point on the mesh nearest `point` within `maxDistance`; false when there is none.
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& hit) const;
    // A path over the mesh; false (status PathInvalid, no corners) when there is none.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

    // Engine-internal: the Detour objects, nullptr before a bake.
    dtNavMesh* Detour() const { return mesh_.get(); }
    dtNavMeshQuery* Query() const { return query_.get(); }
    // How far the mesh lies above the surfaces it was baked from (half a cell): agents stand this
    // much lower than the mesh.
    float HeightOffset() const { return settings_.cellHeight * 0.5f; }
    // Half extents of the box searched for the mesh around a point: two radii across, a height up and down.
    Vector3 SearchExtents() const;

  private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    NavMeshBuildSettings settings_;
    int polygons_ = 0;
};

}  // namespace engine
