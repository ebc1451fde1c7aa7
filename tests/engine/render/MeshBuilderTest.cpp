/*
 * Builds pieces with MeshBuilder and judges each finished mesh by its geometry, not by its vertex
 * list. The table in the first test pairs a build function with expected bounds and, where a
 * formula is given, a volume. Each result goes through Examine, which welds corners by position
 * and counts what a closed, outward-wound solid must not have. The second test covers submesh
 * numbering, creases against smooth turns, and outlines that must add nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace {

using namespace engine;

using Key = std::tuple<long, long, long>;

// Rounds to a grid of 0.0001 units, so copies of a corner that differ by float noise normally
// share a key: 0.35 and 0.35001 both give 3500. Details finer than the grid would collapse into
// one point.
Key Weld(const Vector3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// A sound piece leaves all three counters at zero and has a positive volume.
struct Solidity {
    int openEdges = 0;     // directed edges with no partner running the other way
    int doubledEdges = 0;  // directed edges used twice (a face turned the wrong way round)
    int againstNormals = 0;
    float volume = 0.0f;   // positive when the faces point outward
};

// Welds corners by position (pieces split their vertices at creases) and walks the triangles.
Solidity Examine(const Mesh& mesh) {
    Solidity s;
    std::map<std::pair<Key, Key>, int> edges;
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const std::vector<uint32_t> tris = mesh.AllTriangles();
    for (size_t i = 0; i < tris.size(); i += 3) {
        const Vector3 &a = v[tris[i]], &b = v[tris[i + 1]], &c = v[tris[i + 2]];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // The test is <= 0, so a triangle without area is counted as well: its cross product is
        // zero, and so is every dot product with it.
        for (int k = 0; k < 3; ++k)
            if (Vector3::Dot(face, n[tris[i + k]]) <= 0.0f) ++s.againstNormals;
        // Signed volume of the tetrahedron from the origin to this triangle. The parts outside the
        // solid cancel only when the surface is closed, so the sum means little if openEdges is
        // not zero.
        s.volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
        for (int k = 0; k < 3; ++k) ++edges[{Weld(v[tris[i + k]]), Weld(v[tris[i + (k + 1) % 3]])}];
    }
    // In a closed, evenly wound surface, neighbours run their shared edge in opposite directions.
    // If one is flipped, A to B is counted twice and B to A is missing, so the fault shows in both
    // counters.
    for (const auto& [edge, count] : edges) {
        if (count > 1) ++s.doubledEdges;
        if (!edges.contains({edge.second, edge.first})) ++s.openEdges;
    }
    return s;
}

// Every piece, alone and posed: closed, wound outward, its normals with its faces, inside its bounds.
TEST(MeshBuilderTest, EveryPieceIsAClosedOutwardSolidOfItsSize) {
    // Outline points are (z, y), extruded along x. The slanted corner cuts a triangle of 0.8 by
    // 0.6 from a 4 by 1.2 rectangle, leaving 4.8 - 0.24 = 4.56, or 9.12 over a width of 2.
    const std::vector<Vector2> slantedNose = {{-2, 0}, {2, 0}, {2, 0.6f}, {1.2f, 1.2f}, {-2, 1.2f}};
    std::vector<Vector2> reversedNose(slantedNose.rbegin(), slantedNose.rend());
    const std::vector<Vector2> roundEnded = {{-1, 0}, {-1, 0.5f}, {-0.8f, 0.9f}, {0.8f, 0.9f}, {1, 0.5f}, {1, 0}};
    const std::vector<Vector2> pointed = {{-1, 0}, {0, 1}, {1, 0}};
    // For a lathe the points are (x, radius) turned about the X axis; the smallest radius, 0.22,
    // is the hole.
    const std::vector<Vector2> tyre = {{-0.12f, 0.22f}, {-0.12f, 0.3f}, {-0.1f, 0.35f}, {0.1f, 0.35f}, {0.12f, 0.3f}, {0.12f, 0.22f}};
    struct Case {
        const char* what;
        std::function<void(MeshBuilder&)> build;
        Vector3 min, max;
        float volume;  // 0: not checked
    };
    const float pi = 3.14159265f;
    const Case cases[] = {
        {"box → its size", [](MeshBuilder& b) { b.Box({1, 2, 3}, {2, 4, 6}); }, {0, 0, 0}, {2, 4, 6}, 48.0f},
        {"bevelled box → same bounds, corners cut",
         [](MeshBuilder& b) { b.Box({0, 0, 0}, {2, 2, 2}, 0.2f); }, {-1, -1, -1}, {1, 1, 1}, 0.0f},
        {"bevel larger than the box → clamped, still closed",
         [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 0.2f, 1}, 5.0f); }, {-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}, 0.0f},
        {"extruded outline → across X",
         [&](MeshBuilder& b) { b.Extrude(slantedNose, -1, 1); }, {-1, 0, -2}, {1, 1.2f, 2}, 2.0f * (4.0f * 1.2f - 0.5f * 0.8f * 0.6f)},
        {"outline wound the other way → the same solid",
         [&](MeshBuilder& b) { b.Extrude(reversedNose, 1, -1); }, {-1, 0, -2}, {1, 1.2f, 2}, 2.0f * (4.0f * 1.2f - 0.5f * 0.8f * 0.6f)},
        {"smooth extrusion → still closed",
         [&](MeshBuilder& b) { b.Extrude(roundEnded, 0, 2, 60.0f); }, {0, 0, -1}, {2, 0.9f, 1}, 0.0f},
        {"lathe meeting the axis → a cone without a cap at the tip",
         [&](MeshBuilder& b) { b.Lathe(pointed, 48, false); }, {-1, -1, -1}, {1, 1, 1}, 2.0f * pi / 3.0f},
        {"open lathe off the axis → capped cylinder",
         [](MeshBuilder& b) {
             const Vector2 side[] = {{0, 0.5f}, {2, 0.5f}};
             b.Lathe(side, 64, false);
         },
         {0, -0.5f, -0.5f}, {2, 0.5f, 0.5f}, 2.0f * pi * 0.25f},
        {"ring lathe → a tyre with a hole", [&](MeshBuilder& b) { b.Lathe(tyre, 24, true, 50.0f); },
         {-0.12f, -0.35f, -0.35f}, {0.12f, 0.35f, 0.35f}, 0.0f},
        {"ball scaled per axis → an egg", [](MeshBuilder& b) { b.Ball({0, 1, 0}, 0.5f, 16, {1, 2, 1}); },
         {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, 0.0f},
        {"posed piece → moved and turned",
         [](MeshBuilder& b) {
             // Scale 2 makes the box 2 by 2 by 4, and the quarter turn lays its long side along x:
             // 10 ± 2 gives 8 to 12, and the volume is 16.
             b.SetPose({10, 0, 0}, Quaternion::AngleAxis(90.0f, Vector3::Up()), 2.0f);
             b.Box({0, 0, 0}, {1, 1, 2});
         },
         {8, -1, -1}, {12, 1, 1}, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshBuilder builder;
        c.build(builder);
        auto mesh = builder.Build("Piece");
        ASSERT_GT(mesh->AllTriangles().size(), 0u);
        // Examine looks up normals by vertex index, so the sizes must match before it runs.
        ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        ASSERT_EQ(mesh->Uv().size(), mesh->Vertices().size());
        const Solidity s = Examine(*mesh);
        EXPECT_EQ(s.openEdges, 0);
        EXPECT_EQ(s.doubledEdges, 0);
        EXPECT_EQ(s.againstNormals, 0);
        EXPECT_GT(s.volume, 0.0f);
        if (c.volume > 0.0f) {
            // Two percent leaves room for flat-sided rounds: a 48-sided ring encloses about 0.3%
            // less than the true circle.
            EXPECT_NEAR(s.volume, c.volume, c.volume * 0.02f);
        }
        const Bounds bounds = mesh->GetBounds();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(bounds.Min()[k], c.min[k], 2e-3f) << "axis " << k;
            EXPECT_NEAR(bounds.Max()[k], c.max[k], 2e-3f) << "axis " << k;
        }
        // Normals must stay unit length even under the egg's uneven scale and the pose's scale of
        // 2.
        for (const Vector3& n : mesh->Normals()) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-3f);
    }
}

TEST(MeshBuilderTest, PiecesLandInTheirSubmeshAndSmoothAnglesRoundOnlyGentleTurns) {
    MeshBuilder builder;
    builder.Box({0, 0, 0}, {1, 1, 1});
    builder.SetSubmesh(2);
    builder.Box({3, 0, 0}, {1, 1, 1});
    auto mesh = builder.Build("Two");
    // Using submesh 2 without 1 leaves an empty one between. Each box has 6 faces of 2 triangles,
    // hence 36 indices.
    ASSERT_EQ(mesh->SubMeshCount(), 3);
    EXPECT_EQ(mesh->Triangles(0).size(), 36u);
    EXPECT_TRUE(mesh->Triangles(1).empty());
    ASSERT_EQ(mesh->Triangles(2).size(), 36u);
    // The second box spans x 2.5 to 3.5 and the first ends at 0.5, so an index into the wrong box
    // fails here.
    for (uint32_t i : mesh->Triangles(2)) EXPECT_GT(mesh->Vertices()[i].x, 2.0f);

    // A 32-sided lathe is round under a 30 degree smooth angle; its 90 degree rim stays a crease.
    const Vector2 side[] = {{0, 1}, {1, 1}};
    MeshBuilder drum;
    // Neighbouring sides turn by 360 / 32 = 11.25 degrees, well under the limit of 30.
    drum.Lathe(side, 32, false, 30.0f);
    auto d = drum.Build("Drum");
    int radial = 0, axial = 0;
    for (const Vector3& n : d->Normals()) {
        if (std::fabs(n.x) < 1e-4f) ++radial;
        if (std::fabs(std::fabs(n.x) - 1.0f) < 1e-4f) ++axial;
    }
    // A normal blended across the rim would be neither radial nor axial, and the sum would fall
    // short.
    EXPECT_EQ(radial + axial, static_cast<int>(d->Normals().size()));
    EXPECT_GT(radial, 0);
    EXPECT_GT(axial, 0);

    // Too few points, or points on one line, add nothing rather than a broken face.
    MeshBuilder nothing;
    const Vector2 line[] = {{0, 0}, {1, 1}, {2, 2}};
    nothing.Extrude(line, 0, 1);
    nothing.Extrude(std::span<const Vector2>(line, 2), 0, 1);
    // Both radii are zero, so turning this outline sweeps no surface.
    const Vector2 onAxis[] = {{0, 0}, {1, 0}};
    nothing.Lathe(onAxis, 12, false);
    EXPECT_TRUE(nothing.Empty());
}

}  // namespace
