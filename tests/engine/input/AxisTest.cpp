/*
 * Checks how axis values are formed from keys, pointer movement and values set by code. Tests feed
 * the Input between frames, run frames so it takes the feed in, then read GetAxis for the smoothed
 * value and GetAxisRaw for the unsmoothed one. Values set through SetAxisValue and SetVirtualAxis
 * are read back without running a frame. Log lines are counted as well, since unknown axes and
 * non-finite values are reported there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/input/InputFixture.h"

using namespace engine;

class AxisTest : public testing_support::InputFixture {};

namespace {
// One stretch of a case: hold these keys for some frames, then compare both readings.
struct Step {
    // Keys held during these frames (everything else released).
    std::vector<KeyCode> held;
    int frames;
    // GetAxis and GetAxisRaw after the last of them.
    float value;
    // Compared exactly, because keys give a raw value of -1, 0 or 1 with no easing.
    float raw;
};
// Steps run in order on one runtime, so each starts from the value the previous one left.
struct SmoothingCase {
    const char* name;
    const char* axis;
    std::vector<Step> steps;
};
}  // namespace

// Reversal drops the old value before easing the other way: from 0.5, one frame of A gives -0.05,
// not 0.45. Holding both directions counts as no input, so gravity takes 0.5 down to 0.4 in two
// frames.
TEST_F(AxisTest, KeyAxesEaseAtThreePerSecondSnapOnReversalAndFallBack) {
    using enum KeyCode;
    // At 1/60 s a frame, sensitivity and gravity 3 move 0.05 a frame.
    const std::vector<SmoothingCase> cases = {
        // name                      axis          steps: {held keys, frames, value, raw}
        {"one frame", "Horizontal", {{{D}, 1, 0.05f, 1.0f}}},
        {"ten frames", "Horizontal", {{{D}, 10, 0.5f, 1.0f}}},
        {"caps at one", "Horizontal", {{{RightArrow}, 30, 1.0f, 1.0f}}},
        {"negative", "Horizontal", {{{A}, 4, -0.2f, -1.0f}}},
        {"gravity back", "Horizontal", {{{D}, 20, 1.0f, 1.0f}, {{}, 10, 0.5f, 0.0f}, {{}, 10, 0.0f, 0.0f}}},
        {"snap on reversal", "Horizontal", {{{D}, 10, 0.5f, 1.0f}, {{A}, 1, -0.05f, -1.0f}}},
        {"both cancel out", "Horizontal", {{{D}, 10, 0.5f, 1.0f}, {{D, A}, 2, 0.4f, 0.0f}}},
        {"vertical by arrows", "Vertical", {{{UpArrow}, 6, 0.3f, 1.0f}, {{DownArrow}, 2, -0.1f, -1.0f}}},
        {"vertical by letters", "Vertical", {{{S}, 3, -0.15f, -1.0f}}},
        {"buttons are instant", "Jump", {{{Space}, 1, 1.0f, 1.0f}, {{}, 1, 0.0f, 0.0f}}},
    };
    for (const SmoothingCase& c : cases) {
        // Frees the old runtime before building the next, so no key or eased value carries over
        // between cases.
        runtime_.reset();
        runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        Input& in = In();
        std::vector<KeyCode> down;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            auto holds = [](const std::vector<KeyCode>& keys, KeyCode k) {
                return std::find(keys.begin(), keys.end(), k) != keys.end();
            };
            // Feeds just the difference from the previous step. Going from {D} to {D, A} presses A
            // and leaves D held without a new press.
            for (KeyCode k : down)
                if (!holds(step.held, k)) in.ReleaseKey(k);
            for (KeyCode k : step.held)
                if (!holds(down, k)) in.PressKey(k);
            down = step.held;
            RunFrames(step.frames);
            EXPECT_NEAR(in.GetAxis(c.axis), step.value, 1e-4f) << c.name << ", step " << i;
            EXPECT_EQ(in.GetAxisRaw(c.axis), step.raw) << c.name << ", step " << i;
        }
    }
}

TEST_F(AxisTest, SmoothingRunsOnUnscaledTime) {
    // Ten frames still move the axis by 10 * 0.05 while game time stands still, so input keeps
    // responding in a paused game.
    Rt().Clock().SetTimeScale(0.0f);
    In().PressKey(KeyCode::D);
    RunFrames(10);
    EXPECT_NEAR(In().GetAxis("Horizontal"), 0.5f, 1e-4f);
}

TEST_F(AxisTest, PointerAxesReadThisFramesMovement) {
    Input& in = In();
    in.MoveMouse({100, 100});  // the first position ever is no movement
    RunFrames(1);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(in.MousePosition(), Vector3(100, 100, 0));

    // Several events in one gap add up. The pointer goes from (100, 100) to (130, 80), and at 0.1
    // per unit that reads as 3 and -2. The scroll steps 1 and 2 make 3, read as 0.3 on the axis.
    in.MoveMouse({120, 95});
    in.MoveMouse({130, 80});
    in.Scroll({0, 1});
    in.Scroll({0, 2});
    RunFrames(1);
    EXPECT_NEAR(in.GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(in.GetAxis("Mouse Y"), -2.0f, 1e-5f);
    EXPECT_NEAR(in.GetAxisRaw("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(in.GetAxis("Mouse ScrollWheel"), 0.3f, 1e-5f);
    EXPECT_EQ(in.MouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(in.MousePosition(), Vector3(130, 80, 0));

    // With nothing fed, the movement and scroll readings fall back to zero, while the position
    // stays where it was.
    RunFrames(1);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(in.MouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(in.MousePosition(), Vector3(130, 80, 0));
}

TEST_F(AxisTest, AForcedAxisWinsOverAVirtualOneWhichWinsOverTheKeys) {
    Input& in = In();
    in.PressKey(KeyCode::D);
    RunFrames(10);
    // Takes effect at once: the override is read with no frame in between, and so is the forced
    // value below.
    in.SetVirtualAxis("Horizontal", -0.3f);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), -0.3f);
    in.SetAxisValue("Horizontal", 0.7f);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.7f);
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Horizontal"), 0.7f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.7f);

    // Clearing the forced value uncovers the virtual one, which was kept underneath all along.
    in.ClearForcedAxis("Horizontal");
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), -0.3f);
    in.ClearVirtualAxis("Horizontal");
    // The keys kept easing underneath: 13 frames held.
    EXPECT_NEAR(in.GetAxis("Horizontal"), 0.65f, 1e-4f);
}

TEST_F(AxisTest, ForcedAndVirtualAxesNeedNoSetupWhileTheyAreSet) {
    Input& in = In();
    in.SetVirtualAxis("Throttle", 0.8f);
    in.SetAxisValue("Steer", -1.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Throttle"), 0.8f);
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Steer"), -1.0f);
    // The empty fragment matches any message, so this counts all errors logged so far.
    EXPECT_EQ(CountLogged("", LogLevel::Error), 0);

    in.ClearVirtualAxis("Throttle");
    in.Reset();  // drops forced axes
    // Neither name has a setup, so once its override is gone it is an unknown axis: it reads zero
    // and logs an error.
    EXPECT_EQ(in.GetAxis("Throttle"), 0.0f);
    EXPECT_EQ(in.GetAxis("Steer"), 0.0f);
    EXPECT_EQ(Logged().Count("Input Axis Throttle is not setup."), 1);
    EXPECT_EQ(Logged().Count("Input Axis Steer is not setup."), 1);
}

TEST_F(AxisTest, ResetKeepsOnScreenAxes) {
    In().SetVirtualAxis("Steer", 0.25f);
    // Unlike a value from SetAxisValue, a virtual axis survives Reset.
    In().Reset();
    EXPECT_FLOAT_EQ(In().GetAxis("Steer"), 0.25f);
}

TEST_F(AxisTest, AnUnknownAxisLogsOnceAndReadsZero) {
    // Six reads, by two methods over three frames, must share a single log line.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(In().GetAxis("Brake"), 0.0f);
        EXPECT_EQ(In().GetAxisRaw("Brake"), 0.0f);
        RunFrames(1);
    }
    EXPECT_EQ(Logged().Count("Input Axis Brake is not setup."), 1);
    EXPECT_EQ(CountLogged("Input Axis Brake is not setup.", LogLevel::Error), 1);
}

TEST_F(AxisTest, AnAddedAxisReadsLikeTheDefaults) {
    InputAxisSetup brake;
    brake.name = "Brake";
    brake.positiveKeys = {KeyCode::B};
    // At 1/60 s a frame, 6 per second moves the axis 0.1 a frame, so two frames give 0.2.
    brake.sensitivity = 6.0f;
    brake.gravity = 6.0f;
    In().AddAxis(brake);
    InputAxisSetup alsoBrake;  // a second source under the same name
    alsoBrake.name = "Brake";
    alsoBrake.positiveKeys = {KeyCode::LeftShift};
    In().AddAxis(alsoBrake);

    In().PressKey(KeyCode::B);
    RunFrames(2);
    EXPECT_NEAR(In().GetAxis("Brake"), 0.2f, 1e-4f);
    In().PressKey(KeyCode::LeftShift);
    RunFrames(1);
    // The second source keeps its default sensitivity and is at full value after one frame, while
    // the first has eased only to 0.3. The name reads 1.0, not their sum.
    EXPECT_FLOAT_EQ(In().GetAxis("Brake"), 1.0f);
    // B already holds the button down, so a second key under the same name makes no new press.
    EXPECT_FALSE(In().GetButtonDown("Brake"));
    EXPECT_TRUE(In().GetButton("Brake"));
}

TEST_F(AxisTest, NonFiniteValuesAreDroppedWithAWarning) {
    Input& in = In();
    in.SetAxisValue("Steer", 0.5f);
    // A rejected value must leave the earlier 0.5 in place instead of clearing it.
    in.SetAxisValue("Steer", std::numeric_limits<float>::quiet_NaN());
    in.SetVirtualAxis("Gas", std::numeric_limits<float>::infinity());
    in.MoveMouse({std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_FLOAT_EQ(in.GetAxis("Steer"), 0.5f);
    EXPECT_EQ(CountLogged("SetAxisValue Steer", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogged("SetVirtualAxis Gas", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogged("MoveMouse", LogLevel::Warning), 1);
}
