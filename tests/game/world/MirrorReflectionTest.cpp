/*
 * Steps water mirrors frame by frame and reads back the reflection camera, the material values and
 * the shared state they leave behind. Each test begins with a tagged main camera, from which the
 * reflected view is derived, and most add a water plane and run a frame before checking anything.
 * Every reflecting mirror has a camera of its own, while the reflection texture is held in one
 * state object for the whole runtime. That sharing is why disabling one mirror also affects the
 * others.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "game/world/MirrorReflection.h"
#include "game/world/MirrorReflectionState.h"
#include "game/world/ReflectionCameraControl.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using namespace engine;
using game::MirrorReflection;
using game::MirrorReflectionState;

// Headless: the frame step's matrices, material values and objects, without drawing.
class MirrorReflectionTest : public world_test::WorldFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Boot(false));
        SceneObject* o = ActiveScene().CreateObject("Main Camera");
        // No test hands this camera to a mirror; the tag is what marks it as the main one.
        o->SetTag(Camera::kMainCameraTag);
        o->GetTransform().SetPosition({1, 4, -8});
        // Tilted by 20 degrees and turned by 10, the view lines up with no axis, so a swapped axis
        // or sign shows up in the comparisons below.
        o->GetTransform().SetEulerAngles({20, 10, 0});
        camera = o->AddComponent<Camera>();
    }

    MirrorReflection* AddWater(const std::string& name, const Vector3& position,
                               const Vector3& scale = {1, 1, 1}) {
        SceneObject* water = Primitives::Create(ActiveScene(), PrimitiveType::Plane, name);
        water->GetTransform().SetPosition(position);
        water->GetTransform().SetLocalScale(scale);
        // Layer 4 is bit 1 << 4 = 16, the bit taken out of the reflection camera's mask, so the
        // water does not appear in its own reflection.
        water->SetLayer(4);
        auto material = std::make_shared<Material>("FX/MirrorReflection");
        // Tests read the mirror's oceanMaterial after a frame without ever setting it; it comes
        // from this renderer. Each water gets a separate material, so values can be checked per
        // mirror.
        water->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return water->AddComponent<MirrorReflection>();
    }

    MirrorReflectionState& Shared() { return Rt().Process<MirrorReflectionState>(); }
    // The level is kept by the shader, not by one material or mirror, so it holds whatever the
    // last frame step set.
    int MirrorLod() { return ShaderLibrary::Of(Rt()).Find("FX/MirrorReflection")->MaximumLOD(); }

    Camera* camera = nullptr;
};

// Takes a world point through view and projection but leaves out the divide by w, so that callers
// can compare x, y and w themselves.
Vector4 Clip(const Camera& c, const Vector3& world) {
    return c.ProjectionMatrix() * (c.WorldToCameraMatrix() * Vector4(world, 1.0f));
}

TEST_F(MirrorReflectionTest, ReflectionCameraSeesTheMirroredViewClippedAtTheWater) {
    MirrorReflection* mirror = AddWater("Water", {0, 0.5f, 0}, {2, 1, 3});
    RunFrames(1);

    Camera* reflection = mirror->m_ReflectionCamera.Get();
    ASSERT_NE(reflection, nullptr);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix; what follows "id" is left open.
    EXPECT_EQ(reflection->GetObject().Name().rfind("Mirror Refl Camera id", 0), 0u)
        << reflection->GetObject().Name();
    EXPECT_NE(reflection->GetComponent<game::ReflectionCameraControl>(), nullptr);
    EXPECT_FLOAT_EQ(reflection->Depth(), camera->Depth() - 1.0f);
    EXPECT_EQ(reflection->CullingMask(), ~16);

    // The reflection plane sits m_ClipPlaneOffset above the surface. Where it is, both cameras put a point at
    // the same place on screen: the water samples the reflection at its own screen position.
    const float planeY = 0.5f + mirror->m_ClipPlaneOffset;
    // A point on the reflection plane is its own mirror image, so the mirrored view has to place
    // it exactly where the main camera does.
    for (const Vector3& p : {Vector3(2, planeY, 6), Vector3(-3, planeY, 10), Vector3(0.5f, planeY, 2)}) {
        Vector4 seen = Clip(*camera, p), mirrored = Clip(*reflection, p);
        EXPECT_NEAR(mirrored.x, seen.x, 1e-3f);
        EXPECT_NEAR(mirrored.y, seen.y, 1e-3f);
        EXPECT_NEAR(mirrored.w, seen.w, 1e-3f);
        EXPECT_NEAR(mirrored.z / mirrored.w, -1.0f, 1e-3f) << "on the near plane";
    }
    // At y = 2.5 the point is above the surface at 0.5, so its depth must lie strictly between the
    // near and far planes.
    Vector4 above = Clip(*reflection, {1, 2.5f, 5});
    EXPECT_GT(above.z / above.w, -1.0f);
    EXPECT_LT(above.z / above.w, 1.0f);
    Vector4 below = Clip(*reflection, {1, -0.5f, 5});
    EXPECT_LT(below.z / below.w, -1.0f) << "below the water: in front of the near plane, not drawn";

    // The object stays at the eye, level, turned like the camera.
    EXPECT_LT((reflection->GetTransform().Position() - camera->GetTransform().Position()).Magnitude(), 1e-4f);
    // The pitch of 20 degrees is dropped and the yaw of 10 kept, so the transform does not
    // describe the reflected view. That view has to be read from WorldToCameraMatrix.
    EXPECT_NEAR(reflection->GetTransform().EulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(reflection->GetTransform().EulerAngles().y, 10.0f, 1e-3f);

    const Material& material = *mirror->oceanMaterial;
    // Stops the test here if there is no texture, since the lines below dereference it.
    ASSERT_TRUE(Shared().m_ReflectionTexture);
    EXPECT_EQ(material.GetTexture("_ReflectionTex"), Shared().m_ReflectionTexture);
    EXPECT_EQ(Shared().m_ReflectionTexture->Width(), 512);
    EXPECT_EQ(Shared().m_ReflectionTexture->Height(), 512);
    EXPECT_EQ(Shared().m_ReflectionTexture->DepthBits(), 16);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 1.0f);

    // "_ProjMatrix" takes points divided by the surface's scale to the camera's viewport.
    const Matrix4x4 project = material.GetMatrix("_ProjMatrix");
    for (const Vector3& p : {Vector3(2, 0.5f, 6), Vector3(-1, 0.5f, 3)}) {
        // The point goes in multiplied by the surface's scale {2, 1, 3}: (2, 0.5, 6) becomes (4,
        // 0.5, 18). The matrix takes the scale out again before projecting, so after the divide by
        // w the result matches the viewport position of the unscaled point.
        Vector4 t = project * Vector4(p.x * 2.0f, p.y * 1.0f, p.z * 3.0f, 1.0f);
        Vector3 viewport = camera->WorldToViewportPoint(p);
        EXPECT_NEAR(t.x / t.w, viewport.x, 1e-4f);
        EXPECT_NEAR(t.y / t.w, viewport.y, 1e-4f);
    }
}

TEST_F(MirrorReflectionTest, AlphaIsClampedAndPicksTheShaderLevel) {
    struct Case {
        bool enabled;
        float alpha;
        float stored;
        int lod;
    };
    // reflection on, alpha set from outside, alpha after the frame step, shader level of detail
    const Case cases[] = {
        {true, 1.7f, 1.0f, 200},  {false, 1.7f, 1.0f, 100}, {true, 0.5f, 0.5f, 250},
        {false, 0.5f, 0.5f, 150}, {true, -0.3f, 0.0f, 250}, {true, 1.0f, 1.0f, 200},
    };
    MirrorReflection* mirror = AddWater("Water", {0, 0, 0});
    // The level follows from the clamped alpha: 200 at exactly 1 and 250 below it, each 100 lower
    // with the reflection off. An alpha of 1.7 is stored as 1 and so gives 200, while -0.3 becomes
    // 0 and gives 250.
    for (const Case& c : cases) {
        // One mirror serves all cases, so both inputs are set each time and nothing carries over
        // from the case before.
        mirror->enableMirrorReflection = c.enabled;
        mirror->alpha = c.alpha;
        RunFrames(1);
        EXPECT_FLOAT_EQ(mirror->alpha, c.stored) << c.enabled << " " << c.alpha;
        EXPECT_FLOAT_EQ(mirror->oceanMaterial->GetFloat("_Alpha"), c.stored) << c.enabled << " " << c.alpha;
        EXPECT_EQ(MirrorLod(), c.lod) << c.enabled << " " << c.alpha;
    }
}

TEST_F(MirrorReflectionTest, WhileDisabledTheReflectionCameraKeepsItsLastState) {
    MirrorReflection* mirror = AddWater("Water", {0, 0, 0});
    mirror->enableMirrorReflection = false;
    RunFrames(2);
    EXPECT_FALSE(mirror->m_ReflectionCamera) << "nothing made while reflection is off";
    EXPECT_FALSE(Shared().m_ReflectionTexture);

    mirror->enableMirrorReflection = true;
    RunFrames(1);
    Camera* reflection = mirror->m_ReflectionCamera.Get();
    ASSERT_NE(reflection, nullptr);
    // A copy by value, taken while the reflection is on, to compare with after the camera has
    // moved.
    const Matrix4x4 view = reflection->WorldToCameraMatrix();
    mirror->enableMirrorReflection = false;
    // Moving the main camera would change the reflected view if it were still being updated, so an
    // equal matrix afterwards proves that the update was skipped.
    camera->GetTransform().SetPosition({5, 9, -2});
    RunFrames(1);
    EXPECT_EQ(reflection->WorldToCameraMatrix(), view);
    EXPECT_EQ(MirrorLod(), 100);
}

TEST_F(MirrorReflectionTest, ReflectLayersAlwaysLoseLayerFour) {
    MirrorReflection* mirror = AddWater("Water", {0, 0, 0});
    // mask set in the scene, mask the reflection camera draws
    const std::pair<int, int> cases[] = {{-1, ~16}, {0b110011, 0b100011}, {16, 0}, {0b1, 0b1}};
    // Only bit 4 is cleared: 0b110011 (51) becomes 0b100011 (35), 16 alone leaves nothing to draw,
    // and a mask without that bit passes unchanged.
    for (auto [mask, drawn] : cases) {
        // Changed on a living mirror, so the camera must take up the new mask in each frame and
        // not just when it is created.
        mirror->m_ReflectLayers = mask;
        RunFrames(1);
        EXPECT_EQ(mirror->m_ReflectionCamera->CullingMask(), drawn) << mask;
    }
}

TEST_F(MirrorReflectionTest, DisablingOneMirrorDropsTheSharedTextureAndTheOtherMakesANewOne) {
    MirrorReflection* first = AddWater("Lake", {0, 0, 0});
    MirrorReflection* second = AddWater("Pond", {20, 0, 0});
    RunFrames(1);
    // Holding the old texture keeps its memory in use, so the new one cannot get the same address
    // and the comparison below is meaningful.
    std::shared_ptr<RenderTexture> before = Shared().m_ReflectionTexture;
    ASSERT_TRUE(before);
    EXPECT_EQ(first->oceanMaterial->GetTexture("_ReflectionTex"), before);
    EXPECT_EQ(second->oceanMaterial->GetTexture("_ReflectionTex"), before) << "one texture for all mirrors";
    // Taken before the mirror is disabled, because m_ReflectionCamera is cleared at that moment
    // and would no longer lead to the object.
    Ref<SceneObject> firstCamera(&first->m_ReflectionCamera->GetObject());

    first->SetEnabled(false);
    // The texture and the camera reference are gone at once, before any frame runs; the camera
    // object itself is checked only after the next one.
    EXPECT_FALSE(Shared().m_ReflectionTexture);
    EXPECT_FALSE(first->m_ReflectionCamera);
    RunFrames(1);
    EXPECT_FALSE(firstCamera) << "the disabled mirror's camera object is destroyed";
    // The second mirror is still enabled, so its frame step has to find the texture missing,
    // create another and put it in its own material.
    ASSERT_TRUE(Shared().m_ReflectionTexture);
    EXPECT_NE(Shared().m_ReflectionTexture, before);
    EXPECT_EQ(second->oceanMaterial->GetTexture("_ReflectionTex"), Shared().m_ReflectionTexture);
}

TEST_F(MirrorReflectionTest, InstanceFindsTheScenesMirrorAndForgetsADestroyedOne) {
    EXPECT_EQ(MirrorReflection::instance(Rt()), nullptr);
    MirrorReflection* mirror = AddWater("Water", {0, 0, 0});
    // Found without a frame having run, so the lookup does not depend on the mirror's first frame
    // step.
    EXPECT_EQ(MirrorReflection::instance(Rt()), mirror);
    Rt().Destroy(&mirror->GetObject());
    // A frame runs between the request to destroy and the lookup, so that the destruction has been
    // carried out by then.
    RunFrames(1);
    EXPECT_EQ(MirrorReflection::instance(Rt()), nullptr);
}

TEST_F(MirrorReflectionTest, WaterWithoutAMaterialIsReportedOnceAndReflectsNothing) {
    SceneObject* water = ActiveScene().CreateObject("Bare Water");
    // The object has neither a renderer nor a material, so the mirror finds no water material
    // anywhere.
    MirrorReflection* mirror = water->AddComponent<MirrorReflection>();
    // Three frames with an expected count of 1 show that the message is not repeated every frame.
    RunFrames(3);
    EXPECT_EQ(Logged().Count("MirrorReflection on 'Bare Water' has no water material; nothing is reflected"),
              1);
    EXPECT_FALSE(mirror->m_ReflectionCamera);
}

}  // namespace
