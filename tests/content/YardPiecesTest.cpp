#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/models/YardPieces.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using namespace engine;
using content::models::Scenery;

class YardPiecesTest : public testing_support::RuntimeFixture {};

// The box a collider fills in the world, from its object's pose.
Bounds ColliderBounds(const BoxCollider& box) {
    Bounds local(box.Center(), box.Size());
    return local.Transformed(box.GetTransform().LocalToWorldMatrix());
}

// A solid piece stops a vehicle where it is drawn: its collider turns with it and covers its
// footprint (up to eaves, canopies and lamp arms), and nothing of it lies where it is not.
TEST_F(YardPiecesTest, SolidPiecesAreSolidWhereTheyAreDrawnAtAnyHeading) {
    struct Case {
        const char* what;
        std::function<void(Scenery&, float heading)> place;
        float overhang;  // metres the picture may reach past the collider (roofs, arms)
    };
    const Vector3 at(20.0f, 0.0f, -10.0f);
    const Case cases[] = {
        {"warehouse → walls solid, eaves and door drums past them",
         [&](Scenery& s, float h) { s.Warehouse(at, h, {30.0f, 9.0f, 16.0f}, 3); }, 1.0f},
        {"office → solid, canopy in front", [&](Scenery& s, float h) { s.Office(at, h, {14.0f, 6.0f, 9.0f}); }, 2.2f},
        {"container → solid box", [&](Scenery& s, float h) { s.Container(at, h, Color(0.7f, 0.1f, 0.1f, 1.0f)); }, 0.1f},
        {"trailer → solid box", [&](Scenery& s, float h) { s.Trailer(at, h); }, 0.2f},
        {"lamp post → the pole solid, the arm overhead", [&](Scenery& s, float h) { s.LampPost(at, h); }, 2.0f},
    };
    for (const Case& c : cases)
        for (float heading : {0.0f, 90.0f, 200.0f}) {
            SCOPED_TRACE(std::string(c.what) + ", heading " + std::to_string(heading));
            Scenery scenery(Rt(), content::models::LookOf(content::models::Outdoor::Depot));
            c.place(scenery, heading);
            SceneObject* root = ActiveScene().CreateObject("Root");
            SceneObject* model = scenery.Emit(*root);
            ASSERT_NE(model, nullptr);
            const Bounds drawn = model->GetComponent<MeshRenderer>()->WorldBounds();
            auto colliders = model->GetComponentsInChildren<BoxCollider>(true);
            ASSERT_EQ(colliders.size(), 1u);
            const Bounds solid = ColliderBounds(*colliders[0]);
            EXPECT_NEAR(solid.center.x, at.x, c.overhang + 0.5f);
            EXPECT_NEAR(solid.center.z, at.z, c.overhang + 0.5f);
            for (int axis : {0, 2}) {
                EXPECT_GE(drawn.Min()[axis], solid.Min()[axis] - c.overhang - 0.05f) << "axis " << axis;
                EXPECT_LE(drawn.Max()[axis], solid.Max()[axis] + c.overhang + 0.05f) << "axis " << axis;
                EXPECT_LE(drawn.Min()[axis], solid.Min()[axis] + 0.05f) << "axis " << axis;
                EXPECT_GE(drawn.Max()[axis], solid.Max()[axis] - 0.05f) << "axis " << axis;
            }
            EXPECT_NEAR(solid.Min().y, 0.0f, 0.35f);  // from the ground up (a trailer stands on its legs)
        }
}

// However many pieces a yard has, it is one renderer with a submesh per material, and the flat
// pieces (lines, kerbs, hedges, trees, fences) add no colliders of their own.
TEST_F(YardPiecesTest, AYardOfManyPiecesIsOneModelWithOneSubmeshPerMaterial) {
    Scenery scenery(Rt(), content::models::LookOf(content::models::Outdoor::Snow));
    for (int i = 0; i < 20; ++i) {
        const float x = 6.0f * static_cast<float>(i);
        scenery.Tree({x, 0.0f, 30.0f}, 8.0f);
        scenery.Kerb({x, 0.0f, 0.0f}, {x + 5.0f, 0.0f, 0.0f});
        scenery.Line({x, 0.0f, 4.0f}, {x + 5.0f, 0.0f, 4.0f}, 0.15f, i % 2 == 0, i % 3 == 0);
        scenery.Fence({x, 0.0f, 40.0f}, {x + 6.0f, 0.0f, 40.0f});
        scenery.Hedge({x, 0.0f, 44.0f}, {x + 6.0f, 0.0f, 44.0f});
    }
    scenery.Hatching({0.0f, 0.0f, 10.0f}, 30.0f, 6.0f, 4.0f);
    SceneObject* root = ActiveScene().CreateObject("Root");
    SceneObject* model = scenery.Emit(*root);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetComponentsInChildren<MeshRenderer>(true).size(), 1u);
    EXPECT_TRUE(model->GetComponentsInChildren<BoxCollider>(true).empty());
    const auto& materials = model->GetComponent<MeshRenderer>()->SharedMaterials();
    EXPECT_LE(materials.size(), 12u);
    for (size_t i = 0; i < materials.size(); ++i)
        for (size_t j = i + 1; j < materials.size(); ++j) EXPECT_NE(materials[i], materials[j]);
    const Bounds drawn = model->GetComponent<MeshRenderer>()->WorldBounds();
    EXPECT_GT(drawn.Max().x, 120.0f);
    EXPECT_NEAR(drawn.Min().y, 0.0f, 0.01f);

    Scenery empty(Rt(), content::models::LookOf(content::models::Outdoor::Desert));
    EXPECT_EQ(empty.Emit(*root), nullptr);
}

}  // namespace
