#include <cmath>

#include "engine/platform/PlatformServices.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using render_test::Describe;
using render_test::Near;

constexpr int kVeryLow = 0, kHigh = 3;

// Desktop GL and GLES 3 (the phones') each draw every case.
class LightingRenderTest : public render_test::RenderFixture,
                           public testing::WithParamInterface<GraphicsApi> {
  protected:
    GraphicsApi Api() const override { return GetParam(); }

    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RenderSettings::Of(ActiveScene()).SetAmbientLight(Color::Black());
    }

    // The one pixel where `camera` sees `world`, drawn now.
    Color32 PixelAt(Camera& camera, const Vector3& world) {
        Renderer().RenderFrame();
        Vector3 screen = camera.WorldToScreenPoint(world);
        auto pixel =
            Renderer().Device()->ReadPixels(nullptr, Rect(std::floor(screen.x), std::floor(screen.y), 1, 1));
        EXPECT_TRUE(pixel && pixel->Width() == 1);
        return pixel && pixel->Width() == 1 ? pixel->GetPixel(0, 0) : Color32();
    }

    void SetQuality(int level) { Rt().Platform().SetQualityLevel(level); }
};

// Light adds up in linear terms and the screen gets the result encoded once: a white surface lit at 60
// degrees (half the light) shows as sRGB 0.735, not 0.5; colours that need no lighting come out as
// authored.
TEST_P(LightingRenderTest, LightingIsLinearAndTheScreenGetsSrgb) {
    Camera* camera = AddCamera({0, 0, -5});
    AddLight({0, 60, 0});  // turned 60 degrees from the quads' normal
    SceneObject* lit = AddShape(PrimitiveType::Quad, {-0.8f, 0, 0}, Color::White(), "Diffuse");
    SceneObject* grey = AddShape(PrimitiveType::Quad, {0.8f, 0, 0}, Color(0.5f, 0.5f, 0.5f), "Unlit/Color");
    struct Case {
        SceneObject* object;
        int expected;
    };
    for (const Case& c : {Case{lit, 188}, Case{grey, 128}}) {
        Color32 p = PixelAt(*camera, c.object->GetTransform().Position());
        EXPECT_TRUE(Near(p, Color32(c.expected, c.expected, c.expected, 255), 3))
            << c.object->Name() << " " << Describe(p);
    }
}

// Toward the far plane a lit surface takes the fog's colour; near the camera it keeps its own. The
// exponential modes are half way at the distance their density sets.
TEST_P(LightingRenderTest, FogCoversFarSurfacesWithItsColour) {
    Camera* camera = AddCamera({0, 0, 0});
    camera->SetFarClipPlane(100.0f);
    AddLight({0, 0, 0});
    const Color fog(0.2f, 0.6f, 0.3f);
    RenderSettings& settings = RenderSettings::Of(ActiveScene());
    settings.SetFog(true);
    settings.SetFogColor(fog);
    SceneObject* quad = AddShape(PrimitiveType::Quad, {0, 0, 1}, Color::White(), "Diffuse");
    const Color32 fogPixel(51, 153, 77, 255), white(255, 255, 255, 255);
    const float half = std::log(2.0f);
    struct Case {
        FogMode mode;
        float density;
        float distance;
        Color32 expected;
    };
    const Case cases[] = {
        {FogMode::Linear, 0.0f, 2.0f, white},  // start 2: none yet
        {FogMode::Linear, 0.0f, 95.0f, fogPixel},
        {FogMode::Exponential, 0.05f, 0.5f, Color32(252, 254, 252, 255)},
        {FogMode::Exponential, 0.5f, 90.0f, fogPixel},
        {FogMode::Exponential, 0.1f, half / 0.1f,
         Color32(191, 213, 194, 255)},  // half of each in linear light
        {FogMode::ExponentialSquared, 0.1f, std::sqrt(half) / 0.1f, Color32(191, 213, 194, 255)},
    };
    settings.SetFogStartDistance(2.0f);
    settings.SetFogEndDistance(50.0f);
    for (const Case& c : cases) {
        settings.SetFogMode(c.mode);
        settings.SetFogDensity(c.density);
        quad->GetTransform().SetPosition({0, 0, c.distance});
        quad->GetTransform().SetLocalScale(Vector3::One() * (c.distance * 0.5f + 0.1f));
        Color32 p = PixelAt(*camera, {0, 0, c.distance});
        EXPECT_TRUE(Near(p, c.expected, 4))
            << static_cast<int>(c.mode) << " at " << c.distance << ": " << Describe(p);
    }
}

// A box above the ground, the light slanting down toward +z: its shadow falls on the ground just past
// the box and nowhere else, softened at the edge; the lowest quality draws no shadows at all.
TEST_P(LightingRenderTest, BoxShadowDarkensTheGroundBesideItAndNotElsewhere) {
    Camera* camera = AddCamera({0, 12, 0.5f}, {90, 0, 0});
    Light* sun = AddLight({60, 0, 0});
    sun->SetShadows(LightShadows::Soft);
    RenderSettings::Of(ActiveScene()).SetAmbientLight(Color(0.3f, 0.3f, 0.3f));
    SceneObject* ground = AddShape(PrimitiveType::Plane, {0, 0, 0}, Color::White());
    ground->GetComponent<MeshRenderer>()->SharedMaterial()->SetFloat("_Glossiness", 0.0f);
    AddShape(PrimitiveType::Cube, {0, 1, 0}, Color::White());

    // The top edge at 1.5 m throws its shadow 1.5 / tan(60) = 0.87 m past the box's far side.
    const Vector3 inShadow(0, 0, 0.95f), besideIt(2.0f, 0, 0.95f), before(0, 0, -1.2f), past(0, 0, 2.2f);
    SetQuality(kHigh);
    Color32 shadowed = PixelAt(*camera, inShadow);
    for (const Vector3& p : {besideIt, before, past}) {
        Color32 sunny = PixelAt(*camera, p);
        EXPECT_GT(sunny.r, 220) << p.x << "," << p.z << " " << Describe(sunny);
    }
    EXPECT_LT(shadowed.r, 150) << Describe(shadowed);
    // The shadow's edge is a gradient, not a step.
    int between = 0;
    for (float z = 1.2f; z < 1.6f; z += 0.02f) {
        Color32 p = PixelAt(*camera, {0, 0, z});
        if (p.r > shadowed.r + 10 && p.r < 230) ++between;
    }
    EXPECT_GT(between, 0) << "hard shadow edge";

    sun->SetShadows(LightShadows::None);
    EXPECT_GT(PixelAt(*camera, inShadow).r, 220) << "a light without shadows casts none";
    sun->SetShadows(LightShadows::Soft);
    SetQuality(kVeryLow);
    EXPECT_GT(PixelAt(*camera, inShadow).r, 220) << "Very Low draws no shadows";
}

// A sloping white edge on black: with multisampling its pixels blend, without they are one or the
// other. The screenshot path keeps it.
TEST_P(LightingRenderTest, MultisamplingSmoothsEdgesOnScreenAndInCaptures) {
    AddCamera({0, 0, -5});
    SceneObject* quad = AddShape(PrimitiveType::Quad, {0, 0, 0}, Color::White(), "Unlit/Color");
    quad->GetTransform().SetEulerAngles({0, 0, 17});
    quad->GetTransform().SetLocalScale({3, 3, 1});
    auto blended = [](const Texture2D& image) {
        int count = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (int r = image.GetPixel(x, y).r; r > 20 && r < 235) ++count;
        return count;
    };
    struct Case {
        int level;
        bool smooth;
    };
    for (const Case& c : {Case{kVeryLow, false}, Case{kHigh, true}}) {
        SetQuality(c.level);
        Texture2D screen = ScreenPixels();
        auto capture = Renderer().CaptureScreen();
        ASSERT_TRUE(capture.has_value());
        if (c.smooth) {
            EXPECT_GT(blended(screen), 40) << "level " << c.level;
            EXPECT_GT(blended(*capture), 40) << "level " << c.level;
        } else {
            EXPECT_EQ(blended(screen), 0) << "level " << c.level;
            EXPECT_EQ(blended(*capture), 0) << "level " << c.level;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Apis, LightingRenderTest,
                         testing::Values(GraphicsApi::OpenGLCore33, GraphicsApi::OpenGLES3),
                         [](const testing::TestParamInfo<GraphicsApi>& info) {
                             return std::string(info.param == GraphicsApi::OpenGLES3 ? "Gles3" : "Gl33");
                         });

}  // namespace

namespace {

// Each level up spends at least as much as the one below on every setting, and the ends are what the
// menu promises: nothing extra at Very Low, everything at Ultra.
TEST(RenderQualityTest, HigherLevelsNeverSpendLessAndOutOfRangeLevelsTakeTheNearest) {
    using engine::RenderQuality;
    for (int level = 1; level <= 5; ++level) {
        RenderQuality lower = RenderQuality::ForLevel(level - 1), higher = RenderQuality::ForLevel(level);
        EXPECT_GE(higher.shadows, lower.shadows) << level;
        EXPECT_GE(higher.shadowMapSize, lower.shadowMapSize) << level;
        EXPECT_GE(higher.shadowDistance, lower.shadowDistance) << level;
        EXPECT_GE(higher.antiAliasing, lower.antiAliasing) << level;
        EXPECT_GE(higher.perPixelFog, lower.perPixelFog) << level;
    }
    EXPECT_EQ(RenderQuality::ForLevel(0).shadows, 0);
    EXPECT_EQ(RenderQuality::ForLevel(0).antiAliasing, 1);
    EXPECT_FALSE(RenderQuality::ForLevel(0).perPixelFog);
    EXPECT_EQ(RenderQuality::ForLevel(-3).shadowMapSize, RenderQuality::ForLevel(0).shadowMapSize);
    EXPECT_EQ(RenderQuality::ForLevel(99).shadowMapSize, RenderQuality::ForLevel(5).shadowMapSize);
}

}  // namespace
