/*
 * Turns collected triangles into a navigation mesh with Recast and answers position and path
 * queries on it with Detour. Source geometry gathers boxes and meshes as world-space triangles;
 * Bake voxelises them, reduces the walkable surface to polygons and packs those into a Detour mesh
 * with a query object. The mesh and query members are set only when every stage has succeeded, so
 * a failed bake leaves nothing to query. Sampling and path finding read that query object and
 * return false without it.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/Matrix4x4.h"

namespace engine {

namespace {

// Sizes a stack array in CalculatePath. A longer route is cut off at this many polygons, which is
// then reported as a partial path because its last polygon is not the destination's.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxGridCells = 4096;
// Detour's default filter accepts a polygon only if it has at least one flag set, so walkable
// polygons need a non-zero value.
constexpr unsigned short kWalkableFlag = 1;

// Frees Recast's build products however a bake ends.
struct RecastBuild {
    // Each stays null until its stage allocates it. Recast's free functions accept null, so a
    // return halfway through a bake is covered as well.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

float NavMeshPath::Length() const {
    float length = 0.0f;
    // Starting at the second corner means that an empty or single-corner path has length 0.
    for (size_t i = 1; i < corners.size(); ++i) length += (corners[i] - corners[i - 1]).Magnitude();
    return length;
}

void NavMeshSourceGeometry::AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size) {
    // Corner numbers are local to this box; adding the vertex count from before the box was
    // appended makes them indices into the shared list.
    const int base = static_cast<int>(vertices.size());
    // A negative size would swap the low and high sides, so only its amount is used.
    const Vector3 h(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: i = 5 (binary 101) is +x, -y, +z.
        Vector3 corner(center.x + (i & 1 ? h.x : -h.x), center.y + (i & 2 ? h.y : -h.y), center.z + (i & 4 ? h.z : -h.z));
        vertices.push_back(localToWorld.MultiplyPoint3x4(corner));
    }
    const Vector3 middle = localToWorld.MultiplyPoint3x4(center);
    // Each face as two triangles of corner numbers (bit 0: +x, bit 1: +y, bit 2: +z).
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    // The winding is decided in world space because a mirroring matrix reverses it, and because
    // the table does not wind all faces alike. For a box with half size 1 and no transform,
    // triangle 0, 2, 6 on the -x face has the normal (4, 0, 0), which points inwards (the dot
    // product is -4), so it is stored as 0, 6, 2.
    for (const auto& f : kFaces) {
        for (const auto& t : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
            // These references stay valid because only triangles grows inside the loop, not
            // vertices.
            const Vector3& a = vertices[static_cast<size_t>(base + t[0])];
            const Vector3& b = vertices[static_cast<size_t>(base + t[1])];
            const Vector3& c = vertices[static_cast<size_t>(base + t[2])];
            // Recast's normal is (b - a) x (c - a); it must point away from the box's middle.
            const bool outwards = Dot(Cross(b - a, c - a), (a + b + c) * (1.0f / 3.0f) - middle) >= 0.0f;
            triangles.push_back(base + t[0]);
            triangles.push_back(base + (outwards ? t[1] : t[2]));
            triangles.push_back(base + (outwards ? t[2] : t[1]));
        }
    }
}

void NavMeshSourceGeometry::AddMesh(const Matrix4x4& localToWorld, const std::vector<Vector3>& meshVertices,
                                    const std::vector<uint32_t>& indices) {
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : meshVertices) vertices.push_back(localToWorld.MultiplyPoint3x4(v));
    // One or two indices left over at the end are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // One bad index drops the whole triangle. The check uses the mesh's own vertex count,
        // before base is added, so a triangle cannot reach into another source's vertices.
        if (indices[i] >= meshVertices.size() || indices[i + 1] >= meshVertices.size() || indices[i + 2] >= meshVertices.size())
            continue;
        for (size_t k = 0; k < 3; ++k) triangles.push_back(base + static_cast<int>(indices[i + k]));
    }
}

// Covers every vertex, including those no triangle uses. With no vertices min stays at +infinity
// and max at -infinity, an inverted box that a min < max test rejects.
void NavMeshSourceGeometry::Bounds(Vector3& min, Vector3& max) const {
    const float inf = std::numeric_limits<float>::infinity();
    min = Vector3(inf, inf, inf);
    max = Vector3(-inf, -inf, -inf);
    for (const Vector3& v : vertices) {
        min = Vector3(std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z));
        max = Vector3(std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z));
    }
}

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const {
    // Memory from Detour's allocator has to go back through its own free function, which also
    // releases tile data the mesh owns.
    dtFreeNavMesh(mesh);
}

void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh() = default;
// Members are destroyed in reverse order of declaration, so query_ goes before the mesh_ it points
// to.
NavMesh::~NavMesh() = default;

Vector3 NavMesh::SearchExtents() const {
    // With the default settings this is 1.5 across and 2 up and down. The added 0.5 keeps the box
    // usable for a very small radius.
    return {settings_.agentRadius * 2.0f + 0.5f, settings_.agentHeight, settings_.agentRadius * 2.0f + 0.5f};
}

bool NavMesh::Bake(const NavMeshSourceGeometry& geometry, const NavMeshBuildSettings& settings, std::string& error,
                   const Vector3& boundsMin, const Vector3& boundsMax) {
    // The query refers to the mesh, so it is released first. Clearing both before any check means
    // that every early return leaves IsBaked() false; settings_ is replaced even then.
    query_.reset();
    mesh_.reset();
    polygons_ = 0;
    settings_ = settings;
    if (geometry.Empty()) {
        error = "no static colliders to bake from";
        return false;
    }
    // Written as a negated comparison so that NaN is refused too; both values are divisors below.
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f)) {
        error = "the cell size and height must be above 0";
        return false;
    }

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = std::clamp(settings.agentMaxSlope, 0.0f, 90.0f);
    // Recast wants these limits in whole voxels. Height and radius round up and climb rounds down,
    // so rounding does not admit an agent where it would not fit. The defaults give 20 cells of
    // height, 4 of climb and 2 of radius.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(settings.agentClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(settings.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Converts square metres to a cell count: 2 / (0.25 * 0.25) = 32 cells.
    cfg.minRegionArea = std::max(0, static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs)));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    Vector3 min, max;
    geometry.Bounds(min, max);
    // The default bounds are both zero and fail this test, so the geometry's own bounds stay.
    // Valid bounds can only shrink the box, never extend it past the geometry.
    if (boundsMin.x < boundsMax.x && boundsMin.z < boundsMax.z) {
        min = Vector3(std::max(min.x, boundsMin.x), std::max(min.y, boundsMin.y), std::max(min.z, boundsMin.z));
        max = Vector3(std::min(max.x, boundsMax.x), std::min(max.y, boundsMax.y), std::min(max.z, boundsMax.z));
    }
    // Height may be zero, since a flat floor has min.y equal to max.y; a box without width or
    // depth has no cells.
    if (!(min.x < max.x) || !(min.z < max.z) || !(min.y <= max.y)) {
        error = "the bounds hold no geometry";
        return false;
    }
    // Room over the highest surface for an agent to stand on it. Half a cell under the lowest point
    // puts every surface half a cell into its voxel, so the mesh lies a steady half cell above it.
    max.y += settings.agentHeight;
    min.y -= cfg.ch * 0.5f;
    const float bmin[3] = {min.x, min.y, min.z}, bmax[3] = {max.x, max.y, max.z};
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Tested before the height field is allocated, as its memory grows with width times height. At
    // the default cell size of 0.25 the limit is 1024 metres a side.
    if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells) {
        error = "the area is " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                " cells; more than " + std::to_string(kMaxGridCells) + " a side (raise the cell size or bound it)";
        return false;
    }

    rcContext ctx(false);
    RecastBuild build;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
    std::vector<float> verts;
    verts.reserve(geometry.vertices.size() * 3);
    for (const Vector3& v : geometry.vertices) {
        verts.push_back(v.x);
        verts.push_back(v.y);
        verts.push_back(v.z);
    }
    // Triangles start as not walkable and the marking step changes only those within the slope
    // limit. Steeper ones are still rasterised and so act as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);

    build.solid = rcAllocHeightfield();
    if (!build.solid || !rcCreateHeightfield(&ctx, *build.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return false;
    }
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertexCount, geometry.triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertexCount, geometry.triangles.data(), areas.data(), triangleCount,
                              *build.solid, cfg.walkableClimb)) {
        error = "the triangles could not be rasterised";
        return false;
    }
    // This filter can make spans walkable, so it runs before the two that take walkability away
    // and have the last word.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *build.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *build.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *build.solid);

    build.compact = rcAllocCompactHeightfield();
    // Each stage reads what the one before it wrote, and || stops at the first failure. Eroding by
    // the radius comes before the regions are built, so the mesh covers only ground where an
    // agent's centre may be; the regions in turn need the distance field.
    if (!build.compact ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *build.solid, *build.compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *build.compact) || !rcBuildDistanceField(&ctx, *build.compact) ||
        !rcBuildRegions(&ctx, *build.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable regions could not be built";
        return false;
    }
    build.contours = rcAllocContourSet();
    build.polys = rcAllocPolyMesh();
    build.detail = rcAllocPolyMeshDetail();
    if (!build.contours || !build.polys || !build.detail ||
        !rcBuildContours(&ctx, *build.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *build.contours) ||
        !rcBuildPolyMesh(&ctx, *build.contours, cfg.maxVertsPerPoly, *build.polys) ||
        !rcBuildPolyMeshDetail(&ctx, *build.polys, *build.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *build.detail)) {
        error = "the polygons could not be built";
        return false;
    }
    if (build.polys->npolys == 0) {
        error = "nothing is walkable";
        return false;
    }
    // Recast leaves the flags at 0, and without this step no query would accept a polygon.
    for (int i = 0; i < build.polys->npolys; ++i)
        if (build.polys->areas[i] == RC_WALKABLE_AREA) build.polys->flags[i] = kWalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = build.polys->verts;
    params.vertCount = build.polys->nverts;
    params.polys = build.polys->polys;
    params.polyAreas = build.polys->areas;
    params.polyFlags = build.polys->flags;
    params.polyCount = build.polys->npolys;
    params.nvp = build.polys->nvp;
    params.detailMeshes = build.detail->meshes;
    params.detailVerts = build.detail->verts;
    params.detailVertsCount = build.detail->nverts;
    params.detailTris = build.detail->tris;
    params.detailTriCount = build.detail->ntris;
    // These three are in world units, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, build.polys->bmin);
    rcVcopy(params.bmax, build.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "the Detour mesh could not be made (too many vertices?)";
        return false;
    }
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // With DT_TILE_FREE_DATA the mesh takes over the buffer and frees it with the tile; this
        // covers the case where there is no mesh to take it.
        if (!mesh) dtFree(data);
        error = "the Detour mesh could not be initialised";
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    // The second argument is the number of search nodes, which bounds how far a path search can
    // spread before it settles for a partial result.
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096))) {
        error = "the path query could not be initialised";
        return false;
    }
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    polygons_ = build.polys->npolys;
    return true;
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, Vector3& hit) const {
    if (!query_ || !(maxDistance > 0.0f)) return false;
    dtQueryFilter filter;
    const float p[3] = {point.x, point.y, point.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(p, extents, &filter, &ref, nearest)) || !ref) return false;
    Vector3 found(nearest[0], nearest[1], nearest[2]);
    // The search covers a box, whose corners lie further away than maxDistance. With a limit of 1,
    // a point 0.9 off on both x and z is 1.27 away and is refused. hit is written only on success.
    if ((found - point).Magnitude() > maxDistance) return false;
    hit = found;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    // Reset first, so that every return of false below leaves an invalid path without old corners.
    path.status = NavMeshPathStatus::PathInvalid;
    path.corners.clear();
    if (!query_) return false;
    dtQueryFilter filter;
    const Vector3 e = SearchExtents();
    const float extents[3] = {e.x, e.y, e.z};
    const float start[3] = {from.x, from.y, from.z}, end[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    // The returned status is not needed: a search that finds nothing leaves the reference at 0,
    // which is tested for both ends.
    query_->findNearestPoly(start, extents, &filter, &startRef, startPoint);
    query_->findNearestPoly(end, extents, &filter, &endRef, endPoint);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status = query_->findPath(startRef, endRef, startPoint, endPoint, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // The last polygon is compared as well as the flag, so a route that ends early for whatever
    // reason counts as partial.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    float target[3];
    dtVcopy(target, endPoint);
    // The destination is not on the last polygon of a partial route, so the path aims at the point
    // of that polygon closest to it.
    if (partial) query_->closestPointOnPoly(polys[polyCount - 1], endPoint, target, nullptr);

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    // Pulls the polygon route tight into straight legs; the corners include both the start and the
    // end point.
    query_->findStraightPath(startPoint, target, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxCorners);
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
