/*
 * Holds the vertex arrays and the index list of each submesh, and derives normals and bounds from
 * them. Vertices go in before triangles, because SetTriangles checks each index against the
 * current vertex list. Changes to the arrays or submeshes end in MarkChanged, and SetVertices also
 * refreshes the bounds.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    MarkChanged();
}

const std::vector<uint32_t>& Mesh::Triangles(int submesh) const {
    // The result is a reference, so a bad submesh index needs an empty list that outlives the
    // call.
    static const std::vector<uint32_t> kNone;
    if (submesh < 0 || submesh >= SubMeshCount()) return kNone;
    return submeshes_[submesh];
}

bool Mesh::SetTriangles(std::vector<uint32_t> triangles, int submesh) {
    if (submesh < 0) {
        problem_ = "submesh index " + std::to_string(submesh) + " is negative";
        return false;
    }
    if (triangles.size() % 3 != 0) {
        problem_ = "triangle list of " + std::to_string(triangles.size()) + " indices is not a multiple of 3";
        return false;
    }
    // All checks come before the first write, so a refused list leaves the old triangles in place.
    for (uint32_t index : triangles) {
        if (index >= vertices_.size()) {
            problem_ = "triangle index " + std::to_string(index) + " is past the " +
                       std::to_string(vertices_.size()) + " vertices";
            return false;
        }
    }
    // Skipped submeshes come out empty: giving submesh 2 to a fresh mesh makes three, with 0 and 1
    // empty.
    if (submesh >= SubMeshCount()) submeshes_.resize(submesh + 1);
    submeshes_[submesh] = std::move(triangles);
    problem_.clear();
    MarkChanged();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    // Shrinking discards the triangles of the submeshes cut off.
    submeshes_.resize(count < 0 ? 0 : count);
    MarkChanged();
}

std::vector<uint32_t> Mesh::AllTriangles() const {
    std::vector<uint32_t> all;
    for (auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

// Sums face normals per vertex over all submeshes, so a vertex used by two materials still gets
// one smooth normal. Every stored index must fit the current vertex list.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::Zero());
    for (auto& tris : submeshes_) {
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3& a = vertices_[tris[i]];
            const Vector3& b = vertices_[tris[i + 1]];
            const Vector3& c = vertices_[tris[i + 2]];
            // Clockwise winding seen from the front gives an outward cross product in left-handed space;
            // its length (twice the area) weights the average.
            Vector3 n = Vector3::Cross(b - a, c - a);
            normals[tris[i]] += n;
            normals[tris[i + 1]] += n;
            normals[tris[i + 2]] += n;
        }
    }
    for (auto& n : normals) n = n.Normalized();
    normals_ = std::move(normals);
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    submeshes_.clear();
    bounds_ = Bounds();
    MarkChanged();
}

}  // namespace engine
