#include "engine/render/Materials.h"
#include "engine/render/StaticBatching.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using render_test::Describe;
using render_test::Near;

class StaticBatchingTest : public render_test::RenderFixture {};

// Pieces sharing a material become one draw per ground cell, the picture stays the same (a mirrored
// piece still shows its outside), and glass keeps drawing on its own.
TEST_F(StaticBatchingTest, PiecesSharingAMaterialDrawAsOneAndLookTheSame) {
    AddCamera({20, 2, -8}, {10, 0, 0});
    AddLight({40, 30, 0});
    SceneObject* root = ActiveScene().CreateObject("Yard");
    auto red = Materials::Lit(Color(0.8f, 0.1f, 0.1f)), blue = Materials::Lit(Color(0.1f, 0.2f, 0.8f));
    struct Piece {
        Vector3 at;
        Vector3 scale;
        std::shared_ptr<Material> material;
    };
    const Piece pieces[] = {
        {{-3, 0, 0}, {1, 1, 1}, red},    {{-1.5f, 0, 0}, {1, 2, 1}, red},  {{0, 0, 0}, {-1, 1, 1}, red},
        {{1.5f, 0, 0}, {1, 1, 1}, blue}, {{3, 0, 0}, {1, 1, -1.5f}, blue},
    };
    for (const Piece& p : pieces) {
        SceneObject* o = AddShape(PrimitiveType::Cube, p.at, Color::White());
        o->GetTransform().SetParent(&root->GetTransform());
        o->GetTransform().SetLocalScale(p.scale);
        o->GetComponent<MeshRenderer>()->SetSharedMaterial(p.material);
    }
    SceneObject* glass = AddShape(PrimitiveType::Quad, {0, 0, -1}, Color::White());
    glass->GetTransform().SetParent(&root->GetTransform());
    glass->GetComponent<MeshRenderer>()->SetSharedMaterial(Materials::Glass());
    // The batch lives in the root's space; all of it in the 40 m cell from x = 0 to 40.
    root->GetTransform().SetPosition({20, 0.5f, 1});

    GraphicsDevice& device = *Renderer().Device();
    uint64_t before = device.DrawCalls();
    Texture2D separate = ScreenPixels();
    const uint64_t separateCalls = device.DrawCalls() - before;

    EXPECT_EQ(StaticBatching::Combine(*root), 5);
    before = device.DrawCalls();
    Texture2D combined = ScreenPixels();
    EXPECT_EQ(device.DrawCalls() - before, 3u) << "red, blue and the glass (was " << separateCalls << ")";
    int differ = 0;
    for (int y = 0; y < separate.Height(); ++y)
        for (int x = 0; x < separate.Width(); ++x)
            if (!Near(separate.GetPixel(x, y), combined.GetPixel(x, y), 6)) ++differ;
    EXPECT_LE(differ, separate.Width() * separate.Height() / 200) << "pixels that changed";
    EXPECT_EQ(StaticBatching::Combine(*root), 0) << "nothing left to merge";
    // Across a cell's edge the pieces make two batches, so cameras can skip the far one.
    SceneObject* far = AddShape(PrimitiveType::Cube, {45, 0, 0}, Color::White());
    SceneObject* near = AddShape(PrimitiveType::Cube, {35, 0, 0}, Color::White());
    SceneObject* row = ActiveScene().CreateObject("Row");
    for (SceneObject* o : {far, near}) {
        o->GetTransform().SetParent(&row->GetTransform());
        o->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
    }
    EXPECT_EQ(StaticBatching::Combine(*row), 2);
    EXPECT_EQ(row->GetTransform().ChildCount(), 4);
}

}  // namespace
