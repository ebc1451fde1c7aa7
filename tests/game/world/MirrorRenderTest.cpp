#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/world/MirrorReflection.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using namespace engine;
using game::MirrorReflection;
using render_test::Describe;
using render_test::Near;

const Color32 kGreen(0, 255, 0, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);

// A camera above a mirror at y = 0 that shows the reflection as it is (white FX/MirrorReflection), with
// one-sided unlit quads facing the camera: a mirrored view drawn with the wrong culling would lose them.
class MirrorRenderTest : public world_test::WorldFixture {
  protected:
    void SetUp() override {
        if (!Boot(true)) GTEST_SKIP() << "no GL context can be made here";
        SceneObject* o = ActiveScene().CreateObject("Main Camera");
        o->SetTag(Camera::kMainCameraTag);
        o->GetTransform().SetPosition({0, 3, -6});
        o->GetTransform().SetEulerAngles({15, 0, 0});
        camera = o->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Blue());

        SceneObject* water = Primitives::Create(ActiveScene(), PrimitiveType::Plane, "Water");
        water->GetTransform().SetLocalScale({3, 1, 3});
        water->SetLayer(4);
        water->GetComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>("FX/MirrorReflection"));
        mirror = water->AddComponent<MirrorReflection>();
    }

    SceneObject* AddQuad(const Vector3& center, float size, const Color& color) {
        SceneObject* quad = Primitives::Create(ActiveScene(), PrimitiveType::Quad);
        quad->GetTransform().SetPosition(center);
        quad->GetTransform().SetLocalScale({size, size, 1});
        auto material = std::make_shared<Material>("Unlit/Color");
        material->SetColor(color);
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return quad;
    }

    // The screen pixel where the camera sees `world`.
    Color32 PixelOf(const Texture2D& image, const Vector3& world) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Where the mirror image of `world` appears (the reflection plane is m_ClipPlaneOffset above y = 0).
    Vector3 Mirrored(const Vector3& world) {
        return {world.x, 2.0f * mirror->m_ClipPlaneOffset - world.y, world.z};
    }

    Texture2D Screen() {
        Renderer::Of(Rt()).RenderFrame();
        auto image = Renderer::Of(Rt()).Device()->ReadPixels(nullptr);
        EXPECT_TRUE(image.has_value());
        return image ? *image : Texture2D();
    }

    Camera* camera = nullptr;
    MirrorReflection* mirror = nullptr;
};

TEST_F(MirrorRenderTest, WaterShowsWhatIsAboveItRightSideUpAndNothingBelowIt) {
    const Vector3 top(1.5f, 2.2f, 5.0f), bottom(1.5f, 1.0f, 5.0f), sunken(-1.5f, -0.8f, 3.0f);
    AddQuad(top, 1.2f, Color::Green());
    AddQuad(bottom, 1.2f, Color::Red());
    SceneObject* cube = Primitives::Create(ActiveScene(), PrimitiveType::Cube, "Sunken");
    cube->GetTransform().SetPosition(sunken);
    auto yellow = std::make_shared<Material>("Unlit/Color");
    yellow->SetColor(Color(1, 1, 0));
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(yellow);

    // The very first frame, before any update: the reflection must already land in the texture.
    Texture2D image = Screen();
    EXPECT_TRUE(Near(PixelOf(image, top), kGreen)) << "the quad itself " << Describe(PixelOf(image, top));
    // Mirrored, the green top quad is the lower of the two images in the water.
    EXPECT_TRUE(Near(PixelOf(image, Mirrored(top)), kGreen, 8)) << Describe(PixelOf(image, Mirrored(top)));
    EXPECT_TRUE(Near(PixelOf(image, Mirrored(bottom)), kRed, 8))
        << Describe(PixelOf(image, Mirrored(bottom)));
    // The sunken cube would appear here if the reflection were not clipped at the water.
    EXPECT_TRUE(Near(PixelOf(image, Mirrored(sunken)), kBlue, 8))
        << Describe(PixelOf(image, Mirrored(sunken)));
    EXPECT_FALSE(Graphics::InvertCulling(Rt())) << "culling switched back after the reflection";
}

TEST_F(MirrorRenderTest, ReflectionFollowsTheCameraFromFrameToFrame) {
    const Vector3 quad(0.0f, 1.0f, 5.0f);
    AddQuad(quad, 1.2f, Color::Red());
    RunFrames(2);
    EXPECT_TRUE(Near(PixelOf(Screen(), Mirrored(quad)), kRed, 8));

    camera->GetTransform().SetPosition({2, 4, -7});
    camera->GetTransform().SetEulerAngles({20, -10, 0});
    RunFrames(1);
    Texture2D image = Screen();
    EXPECT_TRUE(Near(PixelOf(image, Mirrored(quad)), kRed, 8)) << Describe(PixelOf(image, Mirrored(quad)));
    EXPECT_TRUE(Near(PixelOf(image, Mirrored({-2.5f, 1.0f, 5.0f})), kBlue, 8)) << "empty water shows the sky";
}

}  // namespace
