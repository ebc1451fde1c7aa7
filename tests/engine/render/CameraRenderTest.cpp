#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace engine;
using render_test::Describe;
using render_test::Near;

class CameraRenderTest : public render_test::RenderFixture {};

const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);
const Color32 kBlue(0, 0, 255, 255);

TEST_F(CameraRenderTest, LitRedCubeShowsRedAtTheCentreAndTheClearColourAtTheCorners) {
    AddCamera({0, 0, -5}, {}, Color(0.2f, 0.4f, 0.6f, 1.0f));
    AddLight({0, 0, 0});  // shining along +Z, onto the face the camera sees
    AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red());

    Texture2D image = ScreenPixels();
    ASSERT_EQ(image.Width(), kWidth);
    ASSERT_EQ(image.Height(), kHeight);
    // Head-on, the highlight adds a little white to the red.
    Color32 centre = At(image, 0.5f, 0.5f);
    EXPECT_GT(centre.r, 200) << Describe(centre);
    EXPECT_LT(centre.g, 110) << Describe(centre);
    EXPECT_LT(centre.b, 110) << Describe(centre);
    const Color32 clear(51, 102, 153, 255);
    for (auto [fx, fy] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}})
        EXPECT_TRUE(Near(At(image, fx, fy), clear)) << fx << "," << fy << " " << Describe(At(image, fx, fy));
}

TEST_F(CameraRenderTest, LitSideFacesTheLightAndUnlitSideGetsOnlyAmbient) {
    // Looking down at the cube from above and in front; the light comes straight down.
    AddCamera({0, 3, -3}, {45, 0, 0});
    AddLight({90, 0, 0});
    AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::White(), "Diffuse");

    Texture2D image = ScreenPixels();
    // The top face shows in the upper half of the cube's outline, the front face in the lower half.
    Color32 top = At(image, 0.5f, 0.44f), front = At(image, 0.5f, 0.58f);
    EXPECT_GT(top.r, 220) << Describe(top);
    EXPECT_LT(front.r, 80) << Describe(front);
    EXPECT_GT(front.r, 30) << "ambient light missing: " << Describe(front);
}

// Which side of the cube the camera sees: the lit front face is bright, the back face (seen from inside)
// only ambient-dark. Mirrored objects and the inverted-culling switch each turn faces around.
TEST_F(CameraRenderTest, CullingKeepsFrontFacesThroughMirroringAndTheInvertSwitch) {
    struct Case {
        const char* name;
        Vector3 scale;
        bool invert;
        bool frontVisible;
    };
    const Case cases[] = {
        {"plain", {1, 1, 1}, false, true},
        {"inverted culling", {1, 1, 1}, true, false},
        {"negative scale", {-1, 1, 1}, false, true},
        {"negative scale, inverted", {-1, 1, 1}, true, false},
    };
    AddCamera();
    AddLight({0, 0, 0});
    SceneObject* cube = AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red(), "Diffuse");
    for (const Case& c : cases) {
        cube->GetTransform().SetLocalScale(c.scale);
        Graphics::SetInvertCulling(Rt(), c.invert);
        Color32 centre = At(ScreenPixels(), 0.5f, 0.5f);
        if (c.frontVisible)
            EXPECT_GT(centre.r, 200) << c.name << " " << Describe(centre);
        else
            EXPECT_LT(centre.r, 100) << c.name << " " << Describe(centre);
    }
}

TEST_F(CameraRenderTest, CameraDrawsIntoItsRenderTextureAndNotOnTheScreen) {
    auto target = std::make_shared<RenderTexture>(64, 32, 24);
    Camera* camera = AddCamera({0, 0, -5}, {}, Color::Blue());
    camera->SetTargetTexture(target);
    AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red(), "Unlit/Color");

    RunFrames(1);
    auto pixels = Renderer().ReadPixels(*target);
    ASSERT_TRUE(pixels.has_value());
    EXPECT_EQ(pixels->Width(), 64);
    EXPECT_EQ(pixels->Height(), 32);
    EXPECT_TRUE(Near(At(*pixels, 0.5f, 0.5f), kRed)) << Describe(At(*pixels, 0.5f, 0.5f));
    EXPECT_TRUE(Near(At(*pixels, 0.0f, 0.0f), kBlue));
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // No camera draws to the screen, so it shows black.
    EXPECT_TRUE(Near(At(ScreenPixels(), 0.5f, 0.5f), Color32(0, 0, 0, 255)));
}

TEST_F(CameraRenderTest, CullingMaskHidesObjectsOnLayersItLacks) {
    Camera* camera = AddCamera();
    AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red(), "Unlit/Color", 8);
    AddShape(PrimitiveType::Cube, {-2.5f, 0, 0}, Color::Green(), "Unlit/Color", 0);

    camera->SetCullingMask(~(1 << 8));
    Texture2D hidden = ScreenPixels();
    EXPECT_TRUE(Near(At(hidden, 0.5f, 0.5f), Color32(0, 0, 0, 255))) << Describe(At(hidden, 0.5f, 0.5f));
    EXPECT_TRUE(Near(At(hidden, 0.29f, 0.5f), kGreen)) << Describe(At(hidden, 0.29f, 0.5f));

    camera->SetCullingMask(1 << 8);
    Texture2D only = ScreenPixels();
    EXPECT_TRUE(Near(At(only, 0.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(only, 0.29f, 0.5f), Color32(0, 0, 0, 255)));
}

// A second camera clearing only depth draws over the first when its depth is higher, even though its
// object stands behind the first camera's; with a lower depth the first camera paints over it.
TEST_F(CameraRenderTest, CamerasDrawInDepthOrder) {
    Camera* first = AddCamera({0, 0, -5}, {}, Color::Blue());
    first->SetCullingMask(1 << 0);
    Camera* overlay = AddCamera();
    overlay->SetClearFlags(CameraClearFlags::Depth);
    overlay->SetCullingMask(1 << 9);
    AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red(), "Unlit/Color", 0);
    AddShape(PrimitiveType::Cube, {0, 0, 3}, Color::Green(), "Unlit/Color", 9);

    overlay->SetDepth(1);
    Texture2D onTop = ScreenPixels();
    EXPECT_TRUE(Near(At(onTop, 0.5f, 0.5f), kGreen)) << Describe(At(onTop, 0.5f, 0.5f));
    EXPECT_TRUE(Near(At(onTop, 0.0f, 0.0f), kBlue)) << "a depth-only clear keeps the colour below";

    overlay->SetDepth(-1);
    EXPECT_TRUE(Near(At(ScreenPixels(), 0.5f, 0.5f), kRed));
}

// Orthographic size 1 shows 2 units of height: a unit cube covers the middle half at any distance.
TEST_F(CameraRenderTest, OrthographicCameraKeepsSizeWithDistance) {
    Camera* camera = AddCamera({0, 0, -5});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    SceneObject* cube = AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red(), "Unlit/Color");
    for (float z : {0.0f, 40.0f}) {
        cube->GetTransform().SetPosition({0, 0, z});
        Texture2D image = ScreenPixels();
        EXPECT_TRUE(Near(At(image, 0.5f, 0.3f), kRed)) << "z " << z;
        EXPECT_TRUE(Near(At(image, 0.5f, 0.2f), Color32(0, 0, 0, 255))) << "z " << z;
        EXPECT_TRUE(Near(At(image, 0.5f, 0.7f), kRed)) << "z " << z;
        EXPECT_TRUE(Near(At(image, 0.5f, 0.8f), Color32(0, 0, 0, 255))) << "z " << z;
    }
}

TEST_F(CameraRenderTest, ViewportRectLimitsDrawingAndClearing) {
    Camera* camera = AddCamera({0, 0, -5}, {}, Color::Blue());
    camera->SetViewportRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    Texture2D image = ScreenPixels();
    EXPECT_TRUE(Near(At(image, 0.75f, 0.5f), kBlue));
    EXPECT_TRUE(Near(At(image, 0.25f, 0.5f), Color32(0, 0, 0, 255)));
    EXPECT_FLOAT_EQ(camera->Aspect(), 80.0f / 90.0f);
}

TEST_F(CameraRenderTest, SkyboxClearDrawsTheSceneSkyOrTheBackgroundWithoutOne) {
    Camera* camera = AddCamera({0, 0, 0}, {}, Color::Green());
    camera->SetClearFlags(CameraClearFlags::Skybox);
    AddLight({30, 0, 0});

    EXPECT_TRUE(Near(At(ScreenPixels(), 0.5f, 0.5f), kGreen)) << "no skybox material: background colour";

    RenderSettings::Of(ActiveScene()).SetSkybox(std::make_shared<Material>("Skybox/Procedural"));
    camera->GetTransform().SetEulerAngles({-30, 0, 0});
    Color32 up = At(ScreenPixels(), 0.5f, 0.1f);
    EXPECT_GT(up.b, up.r + 10) << "sky should be blue above: " << Describe(up);
    camera->GetTransform().SetEulerAngles({60, 0, 0});
    Color32 down = At(ScreenPixels(), 0.5f, 0.9f);
    EXPECT_LT(down.b, up.b) << "ground below should be darker than the sky: " << Describe(down);
}

// The mirror shader samples its reflection texture at the fragment's own screen position: a quad filling
// the view shows exactly what the reflection camera (same pose) saw, tinted by _Color.
TEST_F(CameraRenderTest, MirrorShaderSamplesReflectionInScreenSpace) {
    auto reflection = std::make_shared<RenderTexture>(kWidth, kHeight, 24);
    Camera* reflectionCamera = AddCamera({0, 0, -5}, {}, Color::Blue());
    reflectionCamera->SetTargetTexture(reflection);
    reflectionCamera->SetCullingMask(1 << 0);
    reflectionCamera->SetEnabled(false);
    AddShape(PrimitiveType::Cube, {-2.0f, 0, 0}, Color::Red(), "Unlit/Color", 0);

    Camera* main = AddCamera({0, 0, -5});
    main->SetCullingMask(1 << 4);
    SceneObject* mirror = AddShape(PrimitiveType::Quad, {0, 0, 0}, Color::White(), "FX/MirrorReflection", 4);
    mirror->GetTransform().SetLocalScale({20, 20, 1});
    auto material = mirror->GetComponent<MeshRenderer>()->SharedMaterial();
    material->SetTexture("_ReflectionTex", reflection);
    material->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));

    reflectionCamera->Render();
    Texture2D image = ScreenPixels();
    auto seen = Renderer().ReadPixels(*reflection);
    ASSERT_TRUE(seen.has_value());
    for (auto [fx, fy] : {std::pair{0.5f, 0.5f}, {0.33f, 0.5f}, {0.9f, 0.1f}})
        EXPECT_TRUE(Near(At(image, fx, fy), At(*seen, fx, fy), 8))
            << fx << "," << fy << " " << Describe(At(image, fx, fy)) << " vs " << Describe(At(*seen, fx, fy));
    EXPECT_TRUE(Near(At(image, 0.33f, 0.5f), kRed, 8)) << Describe(At(image, 0.33f, 0.5f));

    material->SetColor(Color(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(Near(At(ScreenPixels(), 0.9f, 0.1f), kBlue, 8)) << "tint keeps blue";
    EXPECT_TRUE(Near(At(ScreenPixels(), 0.33f, 0.5f), Color32(0, 0, 0, 255), 8)) << "tint removes red";
}

TEST_F(CameraRenderTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    Camera* other = AddCamera();
    Camera* main = AddCamera();
    EXPECT_EQ(Camera::Main(Rt()), nullptr);
    main->GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(Rt()), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(Rt()), nullptr);
    other->GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(Rt()), other);
}

TEST_F(CameraRenderTest, ObjectsOutsideTheViewAreNotDrawn) {
    AddCamera();
    AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::Red(), "Unlit/Color");
    AddShape(PrimitiveType::Cube, {0, 0, -20}, Color::Red(), "Unlit/Color");  // behind the camera
    AddShape(PrimitiveType::Cube, {50, 0, 0}, Color::Red(), "Unlit/Color");   // far off to the side
    uint64_t before = Renderer().Device()->DrawCalls();
    Renderer().RenderFrame();
    EXPECT_EQ(Renderer().Device()->DrawCalls() - before, 1u);
}

// A lamp (the keyboard car's brake lights) shows its _TintColor over what is behind it, as
// brightly as the colour's alpha says.
TEST_F(CameraRenderTest, TintedLampShowsOverTheBackgroundByItsAlpha) {
    AddCamera({0, 0, -5}, {}, Color::Green());
    SceneObject* lamp = AddShape(PrimitiveType::Cube, {0, 0, 0}, Color::White(), "Unlit/Tint");
    auto material = lamp->GetComponent<MeshRenderer>()->SharedMaterial();
    struct Case {
        float alpha;
        Color32 expected;
    };
    // alpha -> pixel: full red when bright, half red over the green background when dim
    for (Case c : {Case{1.0f, Color32(255, 0, 0, 255)}, Case{0.5f, Color32(128, 128, 0, 255)}}) {
        material->SetColor("_TintColor", {1.0f, 0.0f, 0.0f, c.alpha});
        Color32 centre = At(ScreenPixels(), 0.5f, 0.5f);
        EXPECT_TRUE(Near(centre, c.expected)) << c.alpha << " " << Describe(centre);
    }
}

}  // namespace
