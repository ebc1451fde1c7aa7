/*
 * Steps blinking, fading and pulsing UI components through known stretches of time and checks
 * alpha, scale and direction flags. The fades run in 0.1 s steps, so the checks on a moving alpha
 * allow about one step of error. Objects are built by hand, and at least one frame runs before
 * results are read.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/FadeInOut.h"
#include "game/ui/effects/FadeInOutAdvanced.h"
#include "game/ui/effects/ImageAlphaHitThreshold.h"
#include "game/ui/effects/ScaleUpDown.h"
#include "game/ui/effects/UiEffectsTypes.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

class FadesAndPulsesTest : public testing_support::RuntimeFixture {
  protected:
    FadesAndPulsesTest() { game::RegisterUiEffectsTypes(Rt().Types()); }
};

// Alpha goes from 1 to 0 in two seconds, so a 0.1 s step moves it by 0.05; the limits of 0.051 and
// 0.06 leave room for one step. One second into the way back it is near 0.5, and the last 1.1 s
// pass the turn at the top.
TEST_F(FadesAndPulsesTest, FadeInOutBlinksTwoSecondsPerHalfCycle) {
    SceneObject* o = ActiveScene().CreateObject("Hint");
    auto* group = o->AddComponent<CanvasGroup>();
    auto* blink = o->AddComponent<game::FadeInOut>();
    RunFrames(1, 0.1f);
    EXPECT_TRUE(blink->TextOut);  // it starts fading out
    RunSeconds(2.0f, 0.1f);  // down to nothing and turned round
    EXPECT_LE(group->Alpha(), 0.051f);
    EXPECT_TRUE(blink->TextIn);
    RunSeconds(1.0f, 0.1f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.06f);
    RunSeconds(1.1f, 0.1f);
    EXPECT_TRUE(blink->TextOut);
}

TEST_F(FadesAndPulsesTest, FadeInOutAdvancedRunsItsCyclesThenStopsOrGoes) {
    for (bool selfDestruct : {false, true}) {
        SCOPED_TRACE(selfDestruct ? "removes itself" : "stays faded out");
        runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        game::RegisterUiEffectsTypes(Rt().Types());
        SceneObject* o = ActiveScene().CreateObject("Banner");
        auto* group = o->AddComponent<CanvasGroup>();
        group->SetAlpha(0.0f);
        auto* fade = o->AddComponent<game::HDK_UIFade>();
        auto* cycle = o->AddComponent<game::FadeInOutAdvanced>();
        cycle->Count = 1;
        cycle->SelfDestructAfter = selfDestruct;
        // The reference turns false once the object is destroyed, so it can be tested after
        // self-destruction, while `group` and `fade` may be read at the end only in the pass where
        // the object stays.
        Ref<SceneObject> ref = o;
        RunSeconds(0.8f, 0.1f);  // the start delay
        EXPECT_FALSE(fade->TextIn);
        RunSeconds(0.5f, 0.1f);
        EXPECT_TRUE(fade->TextIn);
        RunSeconds(2.0f, 0.1f);  // visible two seconds, then fading out
        EXPECT_TRUE(fade->TextOut);
        EXPECT_EQ(cycle->currentCount, 1);
        RunSeconds(0.5f, 0.1f);
        EXPECT_TRUE(ref);
        RunSeconds(0.6f, 0.1f);
        EXPECT_EQ(static_cast<bool>(ref), !selfDestruct);
        if (!selfDestruct) {
            RunSeconds(3.0f, 0.1f);
            EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
            EXPECT_TRUE(fade->TextOut);  // no second cycle
        }
    }
}

TEST_F(FadesAndPulsesTest, PulsesScaleAndRestoreTheirObjects) {
    SceneObject* badge = ActiveScene().CreateObject("Badge");
    // 3 lies outside the pulse's range of 1 to 1.2, so finding it again at the end proves that the
    // original scale was put back.
    badge->GetTransform().SetLocalScale(Vector3(3, 3, 3));
    SceneObject* host = ActiveScene().CreateObject("Host");
    auto* anim = host->AddComponent<game::ObjectScaleAnimation>();
    anim->Objects = {badge};
    RunFrames(1);
    auto* pulse = badge->GetComponent<game::ScaleUpDown>();
    ASSERT_NE(pulse, nullptr);
    // The scale swings between targetScale and targetScale + length, moving by scalingSpeed a
    // second: 1.1 after one second, 1.2 at the top after two, 1.1 on the way down after three. The
    // three checks read a different axis each.
    pulse->length = 0.2f;
    pulse->scalingSpeed = 0.1f;
    pulse->targetScale = 1.0f;
    RunSeconds(1.0f);  // ~1 s of game time: 0.1 into the 0.2 rise
    EXPECT_NEAR(badge->GetTransform().LocalScale().x, 1.1f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_NEAR(badge->GetTransform().LocalScale().y, 1.2f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_NEAR(badge->GetTransform().LocalScale().z, 1.1f, 0.01f);
    Rt().Destroy(host);
    RunFrames(1);
    EXPECT_EQ(badge->GetComponent<game::ScaleUpDown>(), nullptr);
    EXPECT_EQ(badge->GetTransform().LocalScale(), Vector3(3, 3, 3));
}

TEST_F(FadesAndPulsesTest, AlphaThresholdIsSetWhenItStarts) {
    SceneObject* o = ActiveScene().CreateObject("Star");
    auto* image = o->AddComponent<Image>();
    o->AddComponent<game::ImageAlphaHitThreshold>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.5f);
}
