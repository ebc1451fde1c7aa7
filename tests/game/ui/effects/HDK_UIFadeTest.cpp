/*
 * Steps a fade component through frames of fixed length and reads the alpha of the canvas group
 * beside it. Direction, speed and clock scale carry over from one step to the next, so each
 * expected alpha builds on the one before. A second case runs the component with no group to work
 * on.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/effects/HDK_UIFade.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

class HDK_UIFadeTest : public testing_support::RuntimeFixture {};

TEST_F(HDK_UIFadeTest, FadesTheGroupInTheAskedDirectionUntilTheLimit) {
    SceneObject* o = ActiveScene().CreateObject("Panel");
    auto* group = o->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* fade = o->AddComponent<game::HDK_UIFade>();
    fade->FadeIn();  // asked for before its first frame: kept
    EXPECT_TRUE(fade->TextIn);
    EXPECT_FALSE(fade->TextOut);

    RunFrames(1, 0.1f);
    EXPECT_EQ(fade->Canvas_Group.Get(), group);
    // One frame of 0.1 s adds 0.15, a rate of 1.5 per second. Ten more would add another 1.5, so
    // only the limit holds the alpha at 1.
    EXPECT_NEAR(group->Alpha(), 0.15f, 1e-5f);
    RunFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(fade->TextIn);  // never turns around by itself

    fade->FadeOut();
    EXPECT_FALSE(fade->TextIn);
    EXPECT_TRUE(fade->TextOut);
    RunFrames(2, 0.1f);
    EXPECT_NEAR(group->Alpha(), 0.7f, 1e-5f);

    // Game time: a stopped clock holds the fade; a slower speed fades slower.
    Rt().Clock().SetTimeScale(0.0f);
    RunFrames(5, 0.1f);
    EXPECT_NEAR(group->Alpha(), 0.7f, 1e-5f);
    Rt().Clock().SetTimeScale(1.0f);
    fade->FadeSpeed = 0.5f;
    RunFrames(2, 0.1f);
    // At speed 0.5 two frames take off 0.05 each, so 0.7 becomes 0.6; the next twenty could take
    // 1.0 and stop at 0.
    EXPECT_NEAR(group->Alpha(), 0.6f, 1e-5f);
    RunFrames(20, 0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(HDK_UIFadeTest, WithoutAGroupNothingHappens) {
    auto* fade = ActiveScene().CreateObject("Bare")->AddComponent<game::HDK_UIFade>();
    fade->FadeOut();
    RunFrames(3);
    EXPECT_FALSE(fade->Canvas_Group);
}
