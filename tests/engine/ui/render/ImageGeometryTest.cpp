/*
 * Checks the triangles that ImageGeometry produces, without a window or a device. Fill shapes lie
 * in the unit square and are reduced by Measure to an area and a centroid, so the cases hold
 * however the shape is cut into triangles. Meshes for sliced, simple and tiled images are checked
 * by vertex count and by picking single vertices by index, which ties those checks to the order in
 * which Build emits them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/render/ImageGeometry.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

struct Shape {
    float area = 0.0f;
    Vector2 centroid;
};

Shape Measure(const std::vector<Vector2>& tris) {
    Shape s;
    Vector2 weighted;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 &a = tris[i], &b = tris[i + 1], &c = tris[i + 2];
        // The absolute value makes the winding irrelevant, so clockwise and counter-clockwise
        // fills measure alike.
        float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        s.area += area;
        weighted += (a + b + c) * (area / 3.0f);
    }
    // An empty shape keeps the default centroid instead of dividing by zero.
    if (s.area > 0.0f) s.centroid = weighted / s.area;
    return s;
}

}  // namespace

TEST(ImageGeometryTest, FillsCoverTheirShareOfTheImageFromTheirOrigin) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 centroid;  // negative: not checked
    };
    // The centroid tells apart fills of equal area. A quarter from the right covers x 0.75 to 1,
    // so its centre is 0.875; an eighth clockwise from the bottom is the triangle (0.5, 0.5),
    // (0.5, 0), (0, 0), centred on (1/3, 1/6).
    const Case cases[] = {
        // what                          method                   origin cw    amount area    centroid
        {"left half", FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
        {"right quarter", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.875f, 0.5f}},
        {"top third", FillMethod::Vertical, 1, true, 0.3f, 0.3f, {0.5f, 0.85f}},
        {"nothing", FillMethod::Vertical, 0, true, 0.0f, 0.0f, {-1, -1}},
        {"corner, half", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {1.0f / 3, 2.0f / 3}},
        {"corner, against", FillMethod::Radial90, 0, false, 0.5f, 0.5f, {2.0f / 3, 1.0f / 3}},
        {"edge, half", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
        {"from the top, a quarter", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}},
        {"from the top, against", FillMethod::Radial360, 2, false, 0.25f, 0.25f, {0.25f, 0.75f}},
        {"from the bottom, an eighth", FillMethod::Radial360, 0, true, 0.125f, 0.125f, {1.0f / 3, 1.0f / 6}},
        {"full circle", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> tris;
        ImageGeometry::FillShape(c.method, c.origin, c.clockwise, c.amount, tris);
        Shape s = Measure(tris);
        EXPECT_NEAR(s.area, c.area, 1e-4f) << c.what;
        if (c.centroid.x >= 0.0f) {
            EXPECT_NEAR(s.centroid.x, c.centroid.x, 1e-3f) << c.what;
            EXPECT_NEAR(s.centroid.y, c.centroid.y, 1e-3f) << c.what;
        }
    }
}

class ImageMeshTest : public testing_support::RuntimeFixture {
  protected:
    Image* MakeImage(ImageType type) {
        auto* image = ActiveScene().CreateObject("Image")->AddComponent<Image>();
        image->SetType(type);
        return image;
    }
};

TEST_F(ImageMeshTest, SlicedImagesKeepTheirBordersAndPreservedAspectFitsInside) {
    auto texture = std::make_shared<const Texture2D>("Frame", 30, 30, std::vector<uint8_t>(30 * 30 * 4, 255));
    Sprite frame("Frame", texture, Rect(0, 0, 30, 30), Vector4(10, 10, 10, 10));
    Image* sliced = MakeImage(ImageType::Sliced);
    std::vector<UiVertex> out;
    ImageGeometry::Build(*sliced, &frame, Rect(0, 0, 100, 60), Vector2(0.5f, 0.5f), Color::White(), out);
    // Nine pieces of two triangles each give 54 vertices. Vertex 2 of each six is the piece's
    // upper-right corner, and piece 4 is the centre.
    ASSERT_EQ(out.size(), 9u * 6u);
    // The lower-left corner piece keeps its 10 units and a third of the texture.
    EXPECT_EQ(out[2].position, Vector2(10, 10));
    EXPECT_NEAR(out[2].uv.x, 1.0f / 3, 1e-5f);
    // The middle piece stretches.
    EXPECT_EQ(out[4 * 6 + 2].position, Vector2(90, 50));
    sliced->SetFillCenter(false);
    out.clear();
    ImageGeometry::Build(*sliced, &frame, Rect(0, 0, 100, 60), Vector2(0.5f, 0.5f), Color::White(), out);
    EXPECT_EQ(out.size(), 8u * 6u);
    // Too small for its borders: they shrink in proportion.
    out.clear();
    ImageGeometry::Build(*sliced, &frame, Rect(0, 0, 10, 60), Vector2(0.5f, 0.5f), Color::White(), out);
    // Borders of 10 + 10 in a width of 10 are halved to 5 each, while the height of 60 has room
    // and keeps its 10.
    EXPECT_EQ(out[2].position, Vector2(5, 10));

    auto wide = std::make_shared<const Texture2D>("Wide", 2, 1, std::vector<uint8_t>(8, 255));
    Sprite banner("Wide", wide);
    Image* simple = MakeImage(ImageType::Simple);
    simple->SetPreserveAspect(true);
    out.clear();
    ImageGeometry::Build(*simple, &banner, Rect(-50, -50, 100, 100), Vector2(0.5f, 0.5f), Color::White(),
                         out);
    ASSERT_EQ(out.size(), 6u);
    // A 2:1 sprite in a 100x100 rectangle becomes 100x50, and the centred pivot splits the spare
    // 50 units evenly above and below.
    EXPECT_EQ(out[0].position, Vector2(-50, -25));
    EXPECT_EQ(out[2].position, Vector2(50, 25));

    Image* tiled = MakeImage(ImageType::Tiled);
    out.clear();
    ImageGeometry::Build(*tiled, &frame, Rect(0, 0, 75, 30), Vector2(0.5f, 0.5f), Color::White(), out);
    ASSERT_EQ(out.size(), 3u * 6u);  // two whole tiles and half of one
    // 75 / 30 is 2.5 tiles, so the third quad is 15 units wide and ends halfway across the
    // texture.
    EXPECT_NEAR(out[2 * 6 + 2].uv.x, 0.5f, 1e-5f);
}
