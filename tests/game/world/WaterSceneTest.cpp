/*
 * Loads the water scene into a booted runtime and checks it in two ways: how its objects refer to
 * each other, and what colour the water gets on screen. Boot must come before Open, since the
 * scene is loaded through the runtime that Boot prepares. The wiring test needs no window, while
 * the reflection test reads pixels back and is skipped when no window can be had.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/FrameCount.h"
#include "game/world/MirrorReflection.h"
#include "game/world/ScreenShotScript.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using namespace engine;
using game::FrameCount;
using game::MirrorReflection;
using game::ScreenShotScript;

class WaterSceneTest : public world_test::WorldFixture {
  protected:
    void Open() {
        Rt().Scenes().LoadScene(content::kWaterSceneName);
        RunFrames(1);
        ASSERT_EQ(ActiveScene().Name(), content::kWaterSceneName);
    }
    // Returns the texts of the entries above or below Info in log order, not just a count, so a
    // failed comparison prints what was logged.
    std::vector<std::string> Problems() {
        std::vector<std::string> out;
        for (const auto& e : Logged().Entries())
            if (e.level != LogLevel::Info) out.push_back(e.message);
        return out;
    }
};

TEST_F(WaterSceneTest, SceneWiresTheMirrorTheRigAndTheFrameCounter) {
    ASSERT_TRUE(Boot(false));
    Open();
    RunFrames(30);
    EXPECT_EQ(Problems(), std::vector<std::string>{});

    MirrorReflection* mirror = MirrorReflection::instance(Rt());
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->GetObject().Layer(), 4);
    ASSERT_NE(mirror->oceanMaterial, nullptr) << "taken from the water's renderer";
    EXPECT_EQ(mirror->oceanMaterial, mirror->GetComponent<MeshRenderer>()->SharedMaterial());
    EXPECT_TRUE(mirror->m_ReflectionCamera);

    Camera* main = Camera::Main(Rt());
    ASSERT_NE(main, nullptr);
    auto* rig = main->GetComponent<ScreenShotScript>();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->AllowMovement);
    EXPECT_EQ(mirror->cam.Get(), main);

    FrameCount* counter = Rt().FindObjectOfType<FrameCount>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->mirrorReflection.Get(), mirror);
    EXPECT_EQ(counter->oceanMat, mirror->oceanMaterial);
    ASSERT_TRUE(counter->directLight);
    // The counter, the mirror and the material must agree on these values; which of them supplied
    // the value is not checked here.
    EXPECT_FLOAT_EQ(mirror->alpha, counter->alpha);
    EXPECT_FLOAT_EQ(mirror->oceanMaterial->GetFloat("_ReflectionIntensity"), counter->reflectionIntensity);
    EXPECT_GT(counter->frameCount, 0.0f) << "30 frames in 0.6 s";
}

// Where the water mirrors the lighthouse's red lamp (over open sea floor: nothing of the lamp is under
// the water there), the reflection turns the water from sky blue to red; with the reflection switched off
// the plain water variant draws and the lamp leaves no trace there.
TEST_F(WaterSceneTest, TheWaterReflectsTheLampOnlyWhileTheMirrorIsOn) {
    if (!Boot(true)) GTEST_SKIP() << "no GL context can be made here";
    Open();
    // Close enough for the lamp's reflection to cover several pixels.
    Camera* main = Camera::Main(Rt());
    // The screen point below is computed once, so the camera must stay put; a rig that still
    // accepted movement could shift it between the draws.
    main->GetComponent<ScreenShotScript>()->AllowMovement = false;
    main->GetTransform().SetPosition({5.0f, 2.0f, -2.0f});
    main->GetTransform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    RunFrames(2);
    SceneObject* lamp = Rt().Find("Lighthouse Lamp");
    ASSERT_NE(lamp, nullptr);
    MirrorReflection* mirror = MirrorReflection::instance(Rt());
    // The mirror image of a point in the lamp's upper half, clear of the tower's top.
    const Vector3 at = lamp->GetTransform().Position() + Vector3(0.0f, 0.4f, 0.0f);
    // A height y mirrored in a level plane at height h lands at 2h - y: with h = 0.5 and y = 3 the
    // image is at -2. x and z stay as they are.
    const Vector3 screen = main->WorldToScreenPoint({at.x, 2.0f * mirror->m_ClipPlaneOffset - at.y, at.z});
    ASSERT_GT(screen.y, 0.0f);

    // Red minus blue at the one sampled pixel: (200, 90, 80) gives 120, sky blue such as (90, 150,
    // 210) gives -120. A failed read is recorded by EXPECT, as ASSERT cannot be used in a lambda
    // that returns a value.
    auto redness = [&](bool lampShown) {
        lamp->SetActive(lampShown);
        // Lets the lamp's new state go through a frame before the picture is drawn and read.
        RunFrames(1);
        Renderer::Of(Rt()).RenderFrame();
        auto image = Renderer::Of(Rt()).Device()->ReadPixels(nullptr);
        EXPECT_TRUE(image.has_value());
        if (!image) return 0;
        Color32 p = image->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        return p.r - p.b;
    };
    // The two calls run from left to right, so the lamp is off once this line is done.
    const int withLamp = redness(true), withoutLamp = redness(false);
    EXPECT_GT(withLamp, withoutLamp + 40) << withLamp << " vs " << withoutLamp;

    mirror->enableMirrorReflection = false;
    const int plainWith = redness(true), plainWithout = redness(false);
    EXPECT_LE(std::abs(plainWith - plainWithout), 6) << plainWith << " vs " << plainWithout;
}

}  // namespace
