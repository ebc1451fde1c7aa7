#include <cmath>
#include <cstdlib>

#include "engine/render/Materials.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using render_test::Describe;

const SurfaceTexture kSurfaces[] = {SurfaceTexture::Asphalt, SurfaceTexture::PaintedLines,
                                    SurfaceTexture::Grass, SurfaceTexture::Concrete,
                                    SurfaceTexture::CorrugatedMetal};

int Difference(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Repeated across a yard, a seam shows where the last column does not run on into the first: the step
// across the wrap must be no bigger than steps inside the picture. Same seed, same picture.
TEST(ProceduralTexturesTest, EverySurfaceTilesWithoutASeamAndIsRepeatable) {
    constexpr int kSize = ProceduralTextures::kSize;
    for (SurfaceTexture surface : kSurfaces) {
        for (bool normal : {false, true}) {
            if (normal && !ProceduralTextures::HasNormalMap(surface)) continue;
            Texture2D image = normal ? ProceduralTextures::GenerateNormal(surface, kSize)
                                     : ProceduralTextures::GenerateAlbedo(surface, kSize);
            ASSERT_EQ(image.Width(), kSize);
            long across = 0, inside = 0;
            for (int i = 0; i < kSize; ++i) {
                across += Difference(image.GetPixel(kSize - 1, i), image.GetPixel(0, i)) +
                          Difference(image.GetPixel(i, kSize - 1), image.GetPixel(i, 0));
                inside += Difference(image.GetPixel(kSize / 2 - 1, i), image.GetPixel(kSize / 2, i)) +
                          Difference(image.GetPixel(i, kSize / 2 - 1), image.GetPixel(i, kSize / 2));
            }
            EXPECT_LE(across, inside * 2 + kSize * 6) << image.Name();
            Texture2D again = normal ? ProceduralTextures::GenerateNormal(surface, kSize)
                                     : ProceduralTextures::GenerateAlbedo(surface, kSize);
            EXPECT_EQ(image.Pixels(), again.Pixels()) << image.Name();
        }
    }
    // Paint wears through in places, and only paint does.
    Texture2D paint = ProceduralTextures::GenerateAlbedo(SurfaceTexture::PaintedLines, kSize);
    int worn = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) worn += paint.GetPixel(x, y).a == 0;
    EXPECT_GT(worn, kSize * kSize / 50);
    EXPECT_LT(worn, kSize * kSize / 2);
}

class MaterialsRenderTest : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Darkness, so only what a material gives off shows.
        RenderSettings::Of(ActiveScene()).SetAmbientLight(Color::Black());
        camera_ = AddCamera({0, 0, -5});
    }

    SceneObject* Quad(const std::shared_ptr<Material>& material, const Vector3& at, float size = 1.0f) {
        SceneObject* o = AddShape(PrimitiveType::Quad, at, Color::White());
        o->GetTransform().SetLocalScale(Vector3::One() * size);
        o->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return o;
    }

    Color32 PixelAt(const Vector3& world) {
        Renderer().RenderFrame();
        Vector3 s = camera_->WorldToScreenPoint(world);
        auto pixel = Renderer().Device()->ReadPixels(nullptr, Rect(std::floor(s.x), std::floor(s.y), 1, 1));
        return pixel && pixel->Width() == 1 ? pixel->GetPixel(0, 0) : Color32();
    }

    Camera* camera_ = nullptr;
};

// In the dark: a lamp's glow shows, its unlit housing does not; glass over a lamp lets most of it through,
// whichever was made first (glass draws after the opaque world); worn paint shows what lies beneath.
TEST_F(MaterialsRenderTest, EmissionGlowsInTheDarkGlassShowsWhatIsBehindAndWornPaintHasHoles) {
    Quad(Materials::Glass(Color(0.5f, 0.6f, 0.7f, 0.3f), Color::Black()), {-1.2f, 0, -0.5f}, 0.8f);
    Quad(Materials::Emissive(Color::Black(), Color(1.0f, 0.1f, 0.05f)), {-1.2f, 0, 0}, 0.8f);
    Quad(Materials::Lit(Color::White()), {0, 0, 0}, 0.8f);

    Color32 lamp = PixelAt({-1.2f, 0, 0});
    EXPECT_GT(lamp.r, 150) << "the lamp through the glass " << Describe(lamp);
    EXPECT_LT(lamp.r, 250) << "the glass dims it a little " << Describe(lamp);
    EXPECT_LT(lamp.g, 80) << Describe(lamp);
    Color32 dark = PixelAt({0, 0, 0});
    EXPECT_LT(dark.r, 10) << "unlit surface in the dark " << Describe(dark);

    // White paint over the red lamp, lit from the front: white where painted, red where worn through.
    AddLight({0, 0, 0});
    Quad(Materials::Surface(Rt(), SurfaceTexture::PaintedLines), {1.4f, 0, -0.01f}, 1.2f);
    Quad(Materials::Emissive(Color::Black(), Color::Red()), {1.4f, 0, 0}, 1.2f);
    Renderer().RenderFrame();
    Vector3 lo = camera_->WorldToScreenPoint({0.9f, -0.5f, 0}),
            hi = camera_->WorldToScreenPoint({1.9f, 0.5f, 0});
    auto patch = Renderer().Device()->ReadPixels(nullptr, Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y));
    ASSERT_TRUE(patch && patch->Width() > 4);
    int painted = 0, worn = 0;
    for (int y = 0; y < patch->Height(); ++y)
        for (int x = 0; x < patch->Width(); ++x) {
            Color32 p = patch->GetPixel(x, y);
            painted += p.g > 180 && p.b > 180;
            worn += p.r > 200 && p.r - p.g > 90;
        }
    EXPECT_GT(painted, worn) << painted << " painted, " << worn << " worn";
    EXPECT_GT(worn, 0);
}

// A normal map leaning every normal toward +u (screen right here) or +v (up) lights the surface from
// that side and leaves it dim from the other; flat, both sides light it alike.
TEST_F(MaterialsRenderTest, NormalMapsTurnTheSurfaceTowardTheirLean) {
    auto leaning = [](uint8_t x, uint8_t y) {
        std::vector<uint8_t> pixels(4 * 4 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = x;
            pixels[i + 1] = y;
            pixels[i + 2] = 218;
            pixels[i + 3] = 255;
        }
        return std::make_shared<ImageTexture>(Texture2D("Lean", 4, 4, std::move(pixels)));
    };
    auto material = Materials::Lit(Color::White(), 0.0f);
    Quad(material, {0, 0, 0}, 2.0f);
    Light* light = AddLight({0, 0, 0});
    auto red = [&](float bumpScale, const Vector3& euler) {
        material->SetFloat("_BumpScale", bumpScale);
        light->GetTransform().SetEulerAngles(euler);
        return PixelAt({0, 0, 0}).r;
    };
    struct Case {
        const char* lean;
        std::shared_ptr<ImageTexture> map;
        Vector3 toward, away;  // the light's turn coming from the side leaned to, and from the other
    };
    const Case cases[] = {
        {"+u", leaning(218, 128), {0, -40, 0}, {0, 40, 0}},
        {"+v", leaning(128, 218), {40, 0, 0}, {-40, 0, 0}},
    };
    for (const Case& c : cases) {
        material->SetTexture("_BumpMap", c.map);
        const int toward = red(1, c.toward), away = red(1, c.away);
        EXPECT_GT(toward, away + 80) << c.lean << ": " << toward << " lit from that side, " << away
                                     << " from the other";
        EXPECT_NEAR(red(0, c.toward), red(0, c.away), 3) << c.lean << " flat";
    }
}

// A surface material repeats its texture `tiling` times and samples it through mipmaps.
TEST(MaterialsTest, SurfaceMaterialsCarryTheirTexturesAndTiling) {
    Runtime runtime(testing_support::TestRuntimeOptions());
    auto asphalt = Materials::Surface(runtime, SurfaceTexture::Asphalt, {2, 8});
    EXPECT_EQ(asphalt->ShaderName(), "Standard");
    EXPECT_EQ(asphalt->GetTextureScale("_MainTex"), Vector2(2, 8));
    auto texture = std::dynamic_pointer_cast<ImageTexture>(asphalt->MainTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->Mipmaps());
    EXPECT_EQ(texture->Wrap(), TextureWrapMode::Repeat);
    EXPECT_NE(asphalt->GetTexture("_BumpMap"), nullptr);
    EXPECT_EQ(Materials::Surface(runtime, SurfaceTexture::Asphalt)->MainTexture(), texture) << "shared";
    EXPECT_EQ(Materials::Surface(runtime, SurfaceTexture::Grass)->GetTexture("_BumpMap"), nullptr);
}

}  // namespace
