/*
 * Checks mesh data and the built-in shapes with no window or graphics device. The shape test
 * builds primitives from one table and judges them by arithmetic: a triangle's cross product is
 * compared with its normals and, for convex shapes, with the direction away from the middle. The
 * Mesh tests have vertices in place before triangles, because indices are checked against the
 * vertex count, and then look at the normals, bounds, version and submeshes that result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {

using namespace engine;

// Every builder: valid indices, unit normals, each triangle wound clockwise as seen from the side its
// normals face (the engine's front faces), and outward for the convex shapes.
TEST(PrimitivesTest, BuildersMakeOutwardClockwiseFacesOfTheReferenceSizes) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
        bool convexSolid;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, true},   {PrimitiveType::Plane, {10, 0, 10}, false},
        {PrimitiveType::Quad, {1, 1, 0}, false},  {PrimitiveType::Cylinder, {1, 2, 1}, true},
        {PrimitiveType::Sphere, {1, 1, 1}, true}, {PrimitiveType::Capsule, {1, 2, 1}, true},
        {PrimitiveType::Ramp, {1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        auto mesh = Primitives::Build(c.type);
        SCOPED_TRACE(mesh->Name());
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        const auto& tris = mesh->Triangles();
        ASSERT_FALSE(tris.empty());
        ASSERT_EQ(n.size(), v.size());
        ASSERT_EQ(mesh->Uv().size(), v.size());
        ASSERT_EQ(tris.size() % 3, 0u);
        EXPECT_EQ(mesh->GetBounds().Size(), c.size);
        EXPECT_EQ(mesh->GetBounds().center, Vector3::Zero());
        for (const Vector3& normal : n) EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-4f);
        // The mean of the vertices lies inside a convex solid (the origin is on the ramp's slope).
        Vector3 inside = Vector3::Zero();
        for (const Vector3& p : v) inside += p / static_cast<float>(v.size());
        int inward = 0, againstNormals = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            // These stop the test instead of carrying on, because the same three values index the
            // vertices just below.
            ASSERT_LT(tris[i], v.size());
            ASSERT_LT(tris[i + 1], v.size());
            ASSERT_LT(tris[i + 2], v.size());
            const Vector3 &a = v[tris[i]], &b = v[tris[i + 1]], &d = v[tris[i + 2]];
            // The cross product points to the side from which a, b, d run clockwise: (0,0,0),
            // (0,1,0), (1,1,0) gives (0,0,-1), toward a viewer on the -Z side. A triangle of no
            // area gives zero, which the <= 0 tests below count as a failure too.
            Vector3 face = Vector3::Cross(b - a, d - a);
            if (Vector3::Dot(face, n[tris[i]] + n[tris[i + 1]] + n[tris[i + 2]]) <= 0.0f) ++againstNormals;
            if (c.convexSolid && Vector3::Dot(face, (a + b + d) / 3.0f - inside) <= 0.0f) ++inward;
        }
        EXPECT_EQ(againstNormals, 0);
        EXPECT_EQ(inward, 0);
    }
}

TEST(PrimitivesTest, PlaneFacesUpAndQuadFacesTheCamera) {
    auto plane = Primitives::Plane(10);
    // Ten squares a side need 11 vertices a side, 11 x 11 = 121, shared between neighbours. Each
    // square is two triangles, so 6 indices.
    EXPECT_EQ(plane->Vertices().size(), 121u);
    EXPECT_EQ(plane->Triangles().size(), 10u * 10u * 6u);
    EXPECT_EQ(plane->Normals()[0], Vector3::Up());
    // A camera looks down +Z, so a quad it faces has its normal toward -Z.
    EXPECT_EQ(Primitives::Quad()->Normals()[0], Vector3::Back());
}

TEST(MeshTest, RecalculateNormalsFollowsClockwiseWinding) {
    Mesh mesh;
    // Seen from -Z (a camera looking down +Z): bottom-left, top-left, top-right is clockwise.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2, 0, 2, 3}));
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.Normals()) EXPECT_EQ(n, Vector3::Back());
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 0));
}

TEST(MeshTest, BadTrianglesAreRefusedAndTheMeshKept) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    // Taken after the accepted call, so an equal number at the end shows that the refused calls
    // did not mark the mesh as changed.
    uint32_t version = mesh.Version();
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_NE(mesh.Problem().find("multiple of 3"), std::string::npos) << mesh.Problem();
    // With three vertices the last valid index is 2, so 3 is the smallest one refused.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_NE(mesh.Problem().find("past the 3 vertices"), std::string::npos) << mesh.Problem();
    EXPECT_EQ(mesh.Triangles(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.Version(), version);
}

TEST(MeshTest, SubmeshesKeepTheirOwnTriangles) {
    auto cube = Primitives::Cube();
    std::vector<uint32_t> all = cube->Triangles();
    // The cut falls after two whole triangles, since a count that is not a multiple of 3 would be
    // refused. Joined in submesh order, the two parts must give the original list again.
    std::vector<uint32_t> first(all.begin(), all.begin() + 6), rest(all.begin() + 6, all.end());
    ASSERT_TRUE(cube->SetTriangles(first, 0));
    ASSERT_TRUE(cube->SetTriangles(rest, 1));
    EXPECT_EQ(cube->SubMeshCount(), 2);
    EXPECT_EQ(cube->AllTriangles(), all);
    EXPECT_TRUE(cube->Triangles(5).empty());
}

}  // namespace
