/*
 * Exercises delayed calls, repeating calls and coroutine routines through a Recorder component
 * that owns them. Each test starts work on that owner, advances frames with RunFrames or
 * RunSeconds, then checks counters or logged strings that the callbacks and routines wrote by
 * reference. Those locals must therefore outlive the work that refers to them. Timing is checked
 * against the runtime's clock, so the time scale and the frame length passed to the helpers decide
 * when something is due. Counts that depend on summed float steps are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "tests/engine/core/Recorder.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;
using testing_support::Recorder;

// Recorder serves here simply as a behaviour that calls and routines can belong to.
class SchedulerTest : public testing_support::RuntimeFixture {
protected:
    // The returned pointer is not owned by the test: it belongs to an object in the active scene,
    // so it must be fetched again after runtime_ is replaced.
    Recorder* MakeOwner(const char* name = "Owner") { return ActiveScene().CreateObject(name)->AddComponent<Recorder>(); }
};

TEST_F(SchedulerTest, DelayedCallsRunOnGameTime) {
    // Game time gained is runSeconds times timeScale. At scale 0.01, 0.9 s gives 0.009, short of
    // the 0.01 delay, while 1.2 s gives 0.012 and passes it. At scale 0 no amount of running
    // reaches 0.1.
    struct Case {
        float timeScale;
        float delay;
        float runSeconds;  // unscaled
        bool expectCalled;
    };
    // time scale, delay, seconds of real time run -> called?
    const Case cases[] = {
        {1.0f, 1.0f, 0.9f, false}, {1.0f, 1.0f, 1.1f, true},   {0.0f, 0.1f, 5.0f, false},
        {0.01f, 0.01f, 0.9f, false}, {0.01f, 0.01f, 1.2f, true}, {1.0f, 0.0f, 0.02f, true},
    };
    for (const Case& c : cases) {
        auto fresh = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        // The swap has to come before MakeOwner, because the owner, its clock and its pending
        // calls must all belong to the new runtime.
        runtime_ = std::move(fresh);
        Recorder* owner = MakeOwner();
        Rt().Clock().SetTimeScale(c.timeScale);
        int calls = 0;
        owner->Invoke("k", [&] { ++calls; }, c.delay);
        RunSeconds(c.runSeconds, 0.01f);
        EXPECT_EQ(calls > 0, c.expectCalled) << "scale " << c.timeScale << " delay " << c.delay;
        // A one-shot call must not come back, however long the run goes on after it.
        EXPECT_LE(calls, 1);
    }
}

TEST_F(SchedulerTest, RepeatingCallsAndCancelByKey) {
    Recorder* owner = MakeOwner();
    int a = 0, b = 0;
    owner->InvokeRepeating("a", [&] { ++a; }, 0.5f, 0.25f);
    owner->InvokeRepeating("b", [&] { ++b; }, 0.0f, 1.0f);
    RunSeconds(1.5f, 0.01f);  // a at 0.5, 0.75, 1.0, 1.25, 1.5
    // The fifth call is due exactly at the end of the run, so rounding in the summed 0.01 steps
    // may put it on either side.
    EXPECT_NEAR(a, 5, 1);
    EXPECT_TRUE(owner->IsInvoking("a"));
    owner->CancelInvoke("a");
    EXPECT_FALSE(owner->IsInvoking("a"));
    EXPECT_TRUE(owner->IsInvoking("b"));
    // With a period of 1 s, "b" must fire again during the next 2 s. That shows cancelling one key
    // leaves the owner's other calls running.
    int aAtCancel = a, bAtCancel = b;
    RunSeconds(2.0f, 0.01f);
    EXPECT_EQ(a, aAtCancel);
    EXPECT_GT(b, bAtCancel);
}

TEST_F(SchedulerTest, CallsAreDroppedWithTheirBehaviour) {
    Recorder* owner = MakeOwner();
    int calls = 0;
    owner->Invoke("k", [&] { ++calls; }, 0.5f);
    owner->InvokeRepeating("r", [&] { ++calls; }, 0.1f, 0.1f);
    RunFrames(1);
    // Destroyed before either call is due, at 0.1 s and 0.5 s. The 2 s run then passes both times,
    // so a call that survived its owner would show up in the count.
    Rt().Destroy(&owner->GetObject());
    RunSeconds(2.0f);
    EXPECT_EQ(calls, 0);
    // The entries must be gone from the scheduler, not just skipped when they fall due.
    EXPECT_EQ(Rt().GetScheduler().PendingCalls(), 0u);
}

TEST_F(SchedulerTest, ACallAddedByACallWaitsForTheNextTick) {
    Recorder* owner = MakeOwner();
    std::vector<int64_t> frames;
    owner->Invoke("first", [&] {
        frames.push_back(Rt().Clock().FrameCount());
        // The zero delay makes this due immediately, yet it must wait one frame. If it ran in the
        // same tick, a call that re-adds itself with no delay could keep that tick going forever.
        owner->Invoke("second", [&] { frames.push_back(Rt().Clock().FrameCount()); }, 0.0f);
    }, 0.0f);
    RunFrames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(SchedulerTest, RealtimeCallsIgnoreTheTimeScale) {
    Recorder* owner = MakeOwner();
    // At scale 0 a call made with Invoke would never fall due; the realtime one still fires after
    // 0.5 s of unscaled time.
    Rt().Clock().SetTimeScale(0.0f);
    bool called = false;
    owner->InvokeRealtime("k", [&] { called = true; }, 0.5f);
    RunSeconds(0.6f);
    EXPECT_TRUE(called);
}

namespace {
// Takes references, so the vector and the runtime must live as long as the routine is suspended.
// The last entry rounds game time to the nearest whole second: 1.1 + 0.5 is cut to 1.
Routine CountTicks(std::vector<std::string>& out, Runtime& rt) {
    out.push_back("begin@" + std::to_string(rt.Clock().FrameCount()));
    co_await NextFrame();
    out.push_back("next@" + std::to_string(rt.Clock().FrameCount()));
    co_await Seconds(1.0f);
    out.push_back("second@" + std::to_string(static_cast<int>(rt.Clock().Time() + 0.5f)));
}

Routine WaitFlag(bool& flag, bool& done) {
    // The condition reads the caller's flag by reference, so a change made between frames is seen
    // at the next check.
    co_await Until([&flag] { return flag; });
    done = true;
}

// Needs two resumptions to finish, which gives the parent something to wait for over several
// frames.
Routine Child(int& steps) {
    co_await NextFrame();
    ++steps;
    co_await NextFrame();
    ++steps;
}

Routine Parent(Behaviour& self, int& steps, bool& parentDone) {
    // The child is started on the same behaviour first, and awaiting the result suspends the
    // parent until the child has ended.
    co_await self.StartRoutine(Child(steps));
    parentDone = true;
}

// Never ends by itself, so a count that stops rising means that the scheduler dropped the routine.
// The first tick is counted at once, before any frame runs.
Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await NextFrame();
    }
}
}  // namespace

TEST_F(SchedulerTest, RoutinesAwaitFramesSecondsAndConditions) {
    Recorder* owner = MakeOwner();
    std::vector<std::string> out;
    owner->StartRoutine(CountTicks(out, Rt()));
    ASSERT_EQ(out, (std::vector<std::string>{"begin@0"}));  // runs at once up to the first await
    RunFrames(1, 0.1f);
    EXPECT_EQ(out.back(), "begin@0");  // not resumed in the frame it suspended in...
    RunFrames(1, 0.1f);
    EXPECT_EQ(out.back(), "next@1");  // ...but in the next one
    // Twelve frames of 0.1 s give 1.2 s, enough to pass the one-second wait.
    RunFrames(12, 0.1f);
    EXPECT_EQ(out.back(), "second@1");

    bool flag = false, done = false;
    owner->StartRoutine(WaitFlag(flag, done));
    RunFrames(5);
    EXPECT_FALSE(done);
    flag = true;
    RunFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(SchedulerTest, AwaitingAStartedRoutineWaitsForItsEnd) {
    Recorder* owner = MakeOwner();
    int steps = 0;
    bool parentDone = false;
    owner->StartRoutine(Parent(*owner, steps, parentDone));
    // After two frames the child has been resumed once and is waiting at its second NextFrame.
    RunFrames(2);
    EXPECT_FALSE(parentDone);
    RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(parentDone);
}

TEST_F(SchedulerTest, RoutinesStopWithTheirObject) {
    Recorder* owner = MakeOwner();
    int ticks = 0;
    owner->StartRoutine(Forever(ticks));
    RunFrames(3);
    int atDeactivate = ticks;
    owner->GetObject().SetActive(false);  // deactivation ends routines
    RunFrames(3);
    EXPECT_EQ(ticks, atDeactivate);
    owner->GetObject().SetActive(true);
    owner->StartRoutine(Forever(ticks));
    owner->SetEnabled(false);  // disabling the behaviour alone does not
    RunFrames(3);
    // Starting the new routine already adds one tick, so the count must pass atDeactivate + 1 to
    // prove it was resumed while the behaviour was disabled.
    EXPECT_GT(ticks, atDeactivate + 1);
    Rt().Destroy(&owner->GetObject());
    // Gives the destruction a frame to take effect before the count is taken.
    RunFrames(1);
    int atDestroy = ticks;
    RunFrames(3);
    EXPECT_EQ(ticks, atDestroy);
    EXPECT_EQ(Rt().GetScheduler().RunningRoutines(), 0u);
}

TEST_F(SchedulerTest, GameTimeRoutinesFreezeAtTimeScaleZero) {
    Recorder* owner = MakeOwner();
    std::vector<std::string> out;
    owner->StartRoutine(CountTicks(out, Rt()));
    // Two frames bring the routine to its one-second wait, which is where the clock is then
    // stopped.
    RunFrames(2);
    Rt().Clock().SetTimeScale(0.0f);
    RunSeconds(3.0f);
    EXPECT_EQ(out.back(), "next@1");
    Rt().Clock().SetTimeScale(1.0f);
    RunSeconds(1.1f);
    EXPECT_EQ(out.size(), 3u);
}

// A repeating call that fell far behind (a long stall) runs once and starts its rhythm again from
// now, instead of firing every frame until it has made up every missed period.
TEST_F(SchedulerTest, ARepeatingCallResetsAfterALongStall) {
    Recorder* owner = MakeOwner();
    int calls = 0;
    owner->InvokeRepeating("tick", [&] { ++calls; }, 0.0f, 0.1f);
    RunSeconds(10.0f, GameClock::kMaximumDeltaTime);  // 30 long frames: once each
    EXPECT_NEAR(calls, 30, 1);
    calls = 0;
    // The long frames covered about 100 periods with about 30 calls. If the 70 missed ones were
    // made up, they would fire here on successive frames and give about 80 calls instead of 10.
    RunSeconds(1.0f, 0.001f);  // 1000 short frames: back to every 0.1 s
    EXPECT_NEAR(calls, 10, 1);
}

TEST_F(SchedulerTest, ARepeatRateOfZeroIsRaisedToTheMinimumWithAWarning) {
    Recorder* owner = MakeOwner();
    int calls = 0;
    owner->InvokeRepeating("busy", [&] { ++calls; }, 0.0f, 0.0f);
    EXPECT_TRUE(Logged().ContainsFragment("repeat rate must be above zero", LogLevel::Warning));
    RunFrames(100, 0.0005f);  // frames shorter than the minimum rate of 0.001 s: every other frame
    // 100 frames of 0.0005 s make 0.05 s, which holds 50 periods of 0.001 s. Without the minimum
    // there would be a call on each of the 100 frames.
    EXPECT_NEAR(calls, 50, 2);
}
