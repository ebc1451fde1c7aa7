/*
 * Checks touches from the raw begin, move, end and cancel events to what game code reads each
 * frame. Events are fed between frames, and a frame then gives each finger one phase, a position
 * and the movement since the last frame. A table drives the phase rules for a single finger, and
 * separate tests cover finger order, tap counts, the multi-touch switch and stray events. The rest
 * check how the first finger also moves and clicks the mouse pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/input/InputFixture.h"

using namespace engine;

class TouchTest : public testing_support::InputFixture {};

namespace {
// The constructor's defaults let a cancel, which carries no position, be written as {'c'}.
struct Op {
    Op(char k, float x_ = 0, float y_ = 0) : kind(k), x(x_), y(y_) {}
    char kind;  // 'b' begin, 'm' move, 'e' end, 'c' cancel
    float x, y;
};
// Defaults keep the table short: {{}, 0} is a frame with nothing fed and no touch left to compare.
struct Frame {
    Frame(std::vector<Op> f, int n, TouchPhase p = TouchPhase::Stationary, Vector2 at = {}, Vector2 d = {})
        : fed(std::move(f)), count(n), phase(p), position(at), delta(d) {}
    std::vector<Op> fed;
    // Then the frame reads this many touches; the first has this phase, position and delta.
    int count;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};
struct PhaseCase {
    const char* name;
    std::vector<Frame> frames;
};

// Always uses finger 0, so the table describes one finger; tests with more fingers call the Input
// directly.
void Feed(Input& in, const Op& op) {
    switch (op.kind) {
        case 'b': in.TouchBegin(0, {op.x, op.y}); break;
        case 'm': in.TouchMove(0, {op.x, op.y}); break;
        case 'e': in.TouchEnd(0, {op.x, op.y}); break;
        case 'c': in.TouchCancel(0); break;
    }
}
}  // namespace

// A touch shows one phase per frame, so events that need another phase wait. For down, move and
// lift in one gap, the first frame reads Began at (0, 0) and the next reads Ended at (6, 0) with
// the whole movement of (6, 0). A lift followed by a new touch likewise shows Ended first and
// Began a frame later.
TEST_F(TouchTest, PhasesChangeOncePerFrameAndMovesAddUp) {
    using enum TouchPhase;
    const std::vector<PhaseCase> cases = {
        // name, then per frame: {fed, count, phase, position, delta}
        {"down, still, move, lift",
         {{{{'b', 10, 10}}, 1, Began, {10, 10}, {0, 0}},
          {{}, 1, Stationary, {10, 10}, {0, 0}},
          {{{'m', 15, 10}, {'m', 20, 12}}, 1, Moved, {20, 12}, {10, 2}},
          {{{'e', 20, 12}}, 1, Ended, {20, 12}, {0, 0}},
          {{}, 0}}},
        {"tap between frames",
         {{{{'b', 5, 5}, {'e', 5, 5}}, 1, Began, {5, 5}}, {{}, 1, Ended, {5, 5}}, {{}, 0}}},
        {"down, move and lift in one gap",
         {{{{'b', 0, 0}, {'m', 4, 0}, {'e', 6, 0}}, 1, Began, {0, 0}, {0, 0}},
          {{}, 1, Ended, {6, 0}, {6, 0}},
          {{}, 0}}},
        {"cancel keeps the place",
         {{{{'b', 1, 1}}, 1, Began, {1, 1}}, {{{'c'}}, 1, Canceled, {1, 1}}, {{}, 0}}},
        {"lift and down again in one gap",
         {{{{'b', 1, 1}}, 1, Began, {1, 1}},
          {{{'e', 1, 1}, {'b', 30, 30}}, 1, Ended, {1, 1}},
          {{}, 1, Began, {30, 30}},
          {{}, 1, Stationary, {30, 30}}}},
        {"a move to the same place is none",
         {{{{'b', 3, 3}}, 1, Began, {3, 3}}, {{{'m', 3, 3}}, 1, Stationary, {3, 3}}}},
    };
    for (const PhaseCase& c : cases) {
        runtime_.reset();
        runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        Input& in = In();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            const Frame& frame = c.frames[f];
            for (const Op& op : frame.fed) Feed(in, op);
            RunFrames(1);
            // Stops the test on a wrong count, since the checks below read touch 0.
            ASSERT_EQ(in.TouchCount(), frame.count) << c.name << ", frame " << f;
            // With no touches, index 0 would be out of range.
            if (frame.count == 0) continue;
            Touch t = in.GetTouch(0);
            EXPECT_EQ(t.fingerId, 0) << c.name;
            EXPECT_EQ(t.phase, frame.phase) << c.name << ", frame " << f;
            EXPECT_EQ(t.position, frame.position) << c.name << ", frame " << f;
            EXPECT_EQ(t.deltaPosition, frame.delta) << c.name << ", frame " << f;
        }
        // These are all well-formed sequences, so none may be reported as stray.
        EXPECT_EQ(CountLogged("", LogLevel::Warning), 0) << c.name;
    }
}

TEST_F(TouchTest, FingersKeepTheOrderTheyWentDownIn) {
    Input& in = In();
    in.TouchBegin(3, {10, 10});
    RunFrames(1);
    in.TouchBegin(1, {50, 50});
    // Finger 3 landed first and keeps index 0, although its id is higher.
    in.TouchMove(3, {12, 10});
    RunFrames(1);
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 3);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
    in.TouchEnd(3, {12, 10});
    // The first frame shows the lift as Ended and the second drops the touch, which moves finger 1
    // up to index 0.
    RunFrames(2);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
}

TEST_F(TouchTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input& in = In();
    EXPECT_TRUE(in.MultiTouchEnabled());
    in.SetMultiTouchEnabled(false);
    in.TouchBegin(0, {10, 10});
    in.TouchBegin(1, {90, 90});
    // Moves of the ignored finger must not bring it in as a new touch either.
    in.TouchMove(1, {95, 90});
    RunFrames(1);
    EXPECT_EQ(in.TouchCount(), 1);
    in.TouchEnd(1, {95, 90});
    in.TouchEnd(0, {10, 10});
    RunFrames(2);
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_EQ(CountLogged("", LogLevel::Warning), 0);  // the ignored finger's lift is no stray lift
    // No finger is down any more, so the same finger that was ignored before now counts as the
    // first.
    in.TouchBegin(1, {90, 90});
    RunFrames(1);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 1);
}

// At 1/60 s a frame, 5 frames are about 0.08 s and 40 are about 0.67 s. The near tap lands 5 units
// from the first and the far one 200.
TEST_F(TouchTest, QuickTapsNearTheLastLiftCountUp) {
    struct Case {
        const char* name;
        int framesBetween;  // after the first lift
        Vector2 second;
        int tapCount;
    };
    const Case cases[] = {
        // name            frames between   second tap at   tapCount
        {"quick and near", 5, {105, 100}, 2},
        {"too far", 5, {300, 100}, 1},
        {"too late", 40, {100, 100}, 1},
    };
    for (const Case& c : cases) {
        runtime_.reset();
        runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        Input& in = In();
        in.TouchBegin(0, {100, 100});
        in.TouchEnd(0, {100, 100});
        // The begin is seen in this frame; the lift fed with it shows in the next, which is the
        // first of framesBetween.
        RunFrames(1);
        EXPECT_EQ(in.GetTouch(0).tapCount, 1) << c.name;
        RunFrames(c.framesBetween);
        in.TouchBegin(0, c.second);
        RunFrames(1);
        EXPECT_EQ(in.GetTouch(0).tapCount, c.tapCount) << c.name;
    }
}

TEST_F(TouchTest, TheFirstFingerDrivesThePointer) {
    Input& in = In();
    EXPECT_TRUE(in.SimulateMouseWithTouches());
    // Gives the pointer a known place first. Without it, the zero movement checked on landing
    // could come from the rule that a first position is no movement.
    in.MoveMouse({0, 0});
    RunFrames(1);
    in.TouchBegin(0, {200, 300});
    RunFrames(1);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), Vector3(200, 300, 0));
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);  // landing is no pointer movement

    in.TouchBegin(1, {10, 10});  // a second finger leaves the pointer alone
    in.TouchMove(0, {210, 300});
    RunFrames(1);
    EXPECT_EQ(in.MousePosition(), Vector3(210, 300, 0));
    // 10 units of finger movement at 0.1 per unit, the same scale as for a real mouse.
    EXPECT_NEAR(in.GetAxis("Mouse X"), 1.0f, 1e-5f);
    // Fire1 includes the left mouse button, so a touch also triggers it.
    EXPECT_TRUE(in.GetButton("Fire1"));

    // The lift carries a position of its own, and the pointer moves there in the frame that
    // releases the button.
    in.TouchEnd(0, {220, 300});
    RunFrames(1);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_EQ(in.MousePosition(), Vector3(220, 300, 0));
    in.TouchMove(1, {40, 10});  // the first finger is gone; the second does not take over
    RunFrames(1);
    EXPECT_EQ(in.MousePosition(), Vector3(220, 300, 0));
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST_F(TouchTest, ATapBetweenFramesClicksThePointerDownThenUp) {
    Input& in = In();
    in.TouchBegin(0, {50, 60});
    in.TouchEnd(0, {50, 60});
    // Both events arrive in one gap, so the click is spread over two frames just as the touch
    // phases are.
    RunFrames(1);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    RunFrames(1);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    RunFrames(1);
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST_F(TouchTest, WithoutSimulationTouchesLeaveThePointerAlone) {
    Input& in = In();
    in.SetSimulateMouseWithTouches(false);
    in.TouchBegin(0, {200, 300});
    RunFrames(1);
    // The touch itself is still reported; only its effect on the pointer is switched off.
    EXPECT_EQ(in.TouchCount(), 1);
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_EQ(in.MousePosition(), Vector3(0, 0, 0));
}

TEST_F(TouchTest, StrayEventsAreLoggedAndLoseNothing) {
    Input& in = In();
    // Events can go missing, so the state is rebuilt from what does arrive, and each mismatch is
    // logged as a warning.
    in.TouchMove(2, {40, 40});  // its begin was lost: read as a new touch
    in.TouchEnd(5, {1, 1});     // nothing to lift
    RunFrames(1);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.TouchBegin(2, {45, 40});  // its lift was lost: read as a move
    RunFrames(1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the last known place, (40, 40), to the new begin at (45, 40).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(5, 0));
    in.TouchBegin(-1, {0, 0});
    EXPECT_EQ(CountLogged("Touch 2 moved without beginning", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogged("Touch 5 lifted without beginning", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogged("Touch 2 began while already down", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogged("TouchBegin: finger -1", LogLevel::Warning), 1);
}

// A bad index yields a placeholder with finger -1 and phase Canceled, so a caller that skips the
// count check does not take it for a live finger. Three reads log one line.
TEST_F(TouchTest, ATouchOutOfRangeLogsOnceAndReadsAsCanceled) {
    RunFrames(1);
    for (int i = 0; i < 3; ++i) {
        Touch t = In().GetTouch(0);
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    }
    EXPECT_EQ(Logged().Count("Touch index 0 is out of range."), 1);
}

TEST_F(TouchTest, ResetLiftsEveryFingerAtOnce) {
    Input& in = In();
    in.TouchBegin(0, {1, 1});
    RunFrames(1);
    // Clears the touches and the simulated mouse button at once, with no Ended phase in between.
    in.Reset();
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_FALSE(in.GetMouseButton(0));
    in.TouchEnd(0, {1, 1});  // the device's late lift is only a stray
    RunFrames(1);
    EXPECT_EQ(in.TouchCount(), 0);
}
