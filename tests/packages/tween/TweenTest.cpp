/*
 * Starts tweens on scene objects, advances the runtime in fixed frames, and checks the values they
 * reach, when their runs start and end, and what stopping them leaves behind. Handlers named by a
 * string reach RunJournal through messages registered with the runtime's type table, while a
 * lambda can be called directly. The timing test replaces the runtime for each row and so has to
 * register the messages again. The other tests use the one the fixture's constructor set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "packages/tween/Tween.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

// Notes the unscaled time of every run start and end it is told about.
class RunJournal : public Behaviour {
  public:
    // Times here are absolute; the timing test subtracts its own start time before comparing.
    std::vector<float> starts, completes;
    std::vector<double> numbers;
    void Started() { starts.push_back(Clock().UnscaledTime()); }
    void Completed() { completes.push_back(Clock().UnscaledTime()); }
    void Number(double n) { numbers.push_back(n); }
};

class TweenTest : public testing_support::RuntimeFixture {
  protected:
    // Links the strings given as "onstart", "oncomplete" and "onupdate" to methods. The
    // registration belongs to this runtime and is lost when the runtime is replaced.
    TweenTest() {
        Rt().Types()
            .Register<RunJournal>("RunJournal")
            .Message("Started", &RunJournal::Started)
            .Message("Completed", &RunJournal::Completed)
            .Message("Number", &RunJournal::Number);
    }
};

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    SCOPED_TRACE(what);
    // Equal sizes are asserted first because the loop indexes both vectors.
    ASSERT_EQ(got.size(), want.size());
    // A run can start or end only on a frame, so a time may be late by one 0.05 s frame; the rest
    // is for rounding.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.051f) << "#" << i;
}

}  // namespace

// When runs start and end, for each delay and loop type, in seconds of unscaled time after the start.
TEST_F(TweenTest, DelayAndLoopTiming) {
    struct Row {
        const char* what;
        tween::Args args;
        float timeScale;
        std::vector<float> starts, completes;
        // True if the tween is gone from the object when the observed time is over. A looping
        // tween, or one still waiting for its delay, counts as present.
        bool endsByItself;
    };
    // Expected times follow from adding up delays and runs. Ping-pong with a 0.5 delay runs
    // forward 0 to 1, back 1 to 2, waits, goes forward 2.5 to 3.5 and starts back at 3.5. At half
    // speed the 0.5 delay lasts 1 s and the run 2 s, so it ends at 3. At a scale of 0.00001 the
    // 3.7 s observed give 0.000037 s of game time, far short of the delay.
    const Row rows[] = {
        {"once after a start delay -> one run from 0.5 to 1.5",
         {{"time", 1.0}, {"startdelay", 0.5}}, 1.0f, {0.5f}, {1.5f}, true},
        {"loop with a loop delay -> every restart waits 0.5",
         {{"time", 1.0}, {"looptype", "loop"}, {"loopdelay", 0.5}}, 1.0f, {0.0f, 1.5f, 3.0f}, {1.0f, 2.5f}, false},
        {"ping-pong -> the delay only before forward runs",
         {{"time", 1.0}, {"looptype", 2}, {"loopdelay", 0.5}}, 1.0f, {0.0f, 1.0f, 2.5f, 3.5f}, {1.0f, 2.0f, 3.5f},
         false},
        {"ping-pong with the end delay -> before backward runs too",
         {{"time", 1.0}, {"looptype", "pingPong"}, {"loopdelay", 0.5}, {"EnableLoopEndDelay", true}}, 1.0f,
         {0.0f, 1.5f, 3.0f}, {1.0f, 2.5f}, false},
        {"start delay then loop -> the first run waits the start delay only",
         {{"time", 0.5}, {"looptype", "loop"}, {"startdelay", 1.0}, {"loopdelay", 1.0}}, 1.0f,
         {1.0f, 2.5f}, {1.5f, 3.0f}, false},
        {"game clock at half speed -> twice as long",
         {{"time", 1.0}, {"startdelay", 0.5}}, 0.5f, {1.0f}, {3.0f}, true},
        {"game clock stopped, unscaled time ignored -> runs as if at full speed",
         {{"time", 1.0}, {"startdelay", 0.5}, {"IgnoreTimeScale", true}}, 0.0f, {0.5f}, {1.5f}, true},
        {"game clock nearly stopped, scaled -> never starts",
         {{"time", 1.0}, {"startdelay", 0.5}}, 0.00001f, {}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new runtime per row keeps tweens and the time scale of one row out of the next.
        runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        Rt().Types()
            .Register<RunJournal>("RunJournal")
            .Message("Started", &RunJournal::Started)
            .Message("Completed", &RunJournal::Completed);
        Rt().Clock().SetTimeScale(row.timeScale);
        SceneObject* o = ActiveScene().CreateObject("Panel");
        auto* journal = o->AddComponent<RunJournal>();
        RunFrames(1, 0.05f);
        // Read with no frame between it and ValueTo, so it is the moment the tween starts
        // counting.
        const float t0 = Rt().Clock().UnscaledTime();
        // Copied because the rows are const and the shared keys are added below.
        tween::Args args = row.args;
        args.Set("from", 0.0).Set("to", 1.0).Set("onstart", "Started").Set("oncomplete", "Completed");
        args.Set("easetype", "linear");
        ASSERT_TRUE(tween::ValueTo(*o, args));
        // 3.7 s lies between the last expected event, at 3.5, and the earliest later one, at 4.0,
        // so a frame's lateness cannot change the counts.
        RunSeconds(3.7f, 0.05f);
        std::vector<float> starts, completes;
        for (float s : journal->starts) starts.push_back(s - t0);
        for (float c : journal->completes) completes.push_back(c - t0);
        ExpectTimes(starts, row.starts, "starts");
        ExpectTimes(completes, row.completes, "completes");
        EXPECT_EQ(tween::Count(*o) == 0, row.endsByItself);
    }
}

TEST_F(TweenTest, KindsMoveTheirValuesAndEndAtRest) {
    SceneObject* parent = ActiveScene().CreateObject("Parent");
    // The offset parent makes local and world positions differ: the box's local x of 1 is 11 in
    // the world.
    parent->GetTransform().SetPosition(Vector3(10, 0, 0));
    SceneObject* o = ActiveScene().CreateObject("Box", &parent->GetTransform());
    o->GetTransform().SetLocalPosition(Vector3(1, 2, 3));

    // Keys in any letter case; a key no tween knows changes nothing.
    tween::MoveTo(*o, {{"Position", Vector3(5, 2, 3)}, {"ISLOCAL", true}, {"Time", 1.0}, {"EaseType", "linear"},
                       {"wobble", 3.0}});
    // Halfway from 1 to 5 on a linear curve is 3.
    RunSeconds(0.5f, 0.05f);
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 3.0f, 0.01f);
    // 1.1 s in total, past the end: the box must be on the target and the tween removed.
    RunSeconds(0.6f, 0.05f);
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(tween::Count(*o), 0);

    // From: jumps at once, comes back to where it was; world space unless local.
    tween::MoveFrom(*o, {{"position", Vector3(10, 0, 0)}, {"time", 0.5}});
    // No frame has run yet, so the jump happens inside the call. World x 10 is local x 0, and the
    // way back leads to local x 5.
    EXPECT_NEAR(o->GetTransform().Position().x, 10.0f, 1e-4f);
    RunSeconds(0.6f, 0.05f);
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 5.0f, 1e-4f);

    // Punch and shake swing away and come back to rest.
    tween::PunchScale(*o, {{"amount", Vector3(0.5f, 0.5f, 0.0f)}, {"time", 1.0}});
    RunSeconds(0.05f, 0.05f);
    EXPECT_GT(o->GetTransform().LocalScale().x, 1.05f);
    RunSeconds(1.0f, 0.05f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1.0f, 1e-5f);
    tween::ShakeRotation(*o, {{"amount", Vector3(0, 0, 20)}, {"time", 0.5}, {"islocal", true}});
    RunSeconds(0.1f, 0.05f);
    // Euler angles may be reported as 359 rather than -1, so DeltaAngle measures the signed
    // distance from 0. The direction of a shake is left open; just its size is checked.
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(0.0f, o->GetTransform().LocalEulerAngles().z)), 0.01f);
    RunSeconds(0.5f, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, o->GetTransform().LocalEulerAngles().z), 0.0f, 1e-3f);

    // Rotation goes the short way round; "speed" sets the duration from the distance.
    tween::RotateTo(*o, {{"rotation", Vector3(0, 350, 0)}, {"speed", 20.0}, {"islocal", true}, {"easetype", 21}});
    // From 0 to 350 the short way is -10 degrees, which takes 0.5 s at a speed of 20. After 0.25 s
    // the angle is therefore -5. Ease type 21 is linear, given by its number.
    RunSeconds(0.25f, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, o->GetTransform().LocalEulerAngles().y), -5.0f, 0.2f);
    RunSeconds(0.3f, 0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, o->GetTransform().LocalEulerAngles().y), -10.0f, 0.01f);
}

TEST_F(TweenTest, ValueTweensHandEachValueToTheirReceiver) {
    SceneObject* o = ActiveScene().CreateObject("Meter");
    auto* journal = o->AddComponent<RunJournal>();
    // The handler below keeps a reference to this vector, so it has to outlive the tween.
    std::vector<Vector3> seen;
    tween::ValueTo(*o, {{"from", Vector3(0, 0, 0)}, {"to", Vector3(4, 2, 0)}, {"time", 0.2}, {"easetype", "linear"},
                        {"onupdate", [&seen](const tween::Value& v) { seen.push_back(*v.Vector()); }}});
    tween::ValueTo(*o, {{"from", 1.0}, {"to", 3.0}, {"time", 0.2}, {"onupdate", "Number"}});
    RunSeconds(0.3f, 0.05f);
    // Guards the access to seen[2]. Values arrive from the start of the run, at 0, 0.05 and 0.1 s,
    // so the third is halfway through the 0.2 s and x is 4 * 0.5 = 2.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), Vector3(0, 0, 0));
    EXPECT_NEAR(seen[2].x, 2.0f, 1e-4f);
    EXPECT_EQ(seen.back(), Vector3(4, 2, 0));
    ASSERT_FALSE(journal->numbers.empty());
    // The first and last values handed over are exactly "from" and "to", whatever the easing does
    // between them.
    EXPECT_DOUBLE_EQ(journal->numbers.front(), 1.0);
    EXPECT_DOUBLE_EQ(journal->numbers.back(), 3.0);

    // A value tween without "to" is refused with a warning.
    EXPECT_EQ(tween::ValueTo(*o, {{"from", 1.0}}), nullptr);
    EXPECT_TRUE(Logged().Contains("Tween on 'Meter' needs \"to\"; not started"));
}

TEST_F(TweenTest, FadeAndColourReachTheObjectsGraphics) {
    SceneObject* o = ActiveScene().CreateObject("Badge");
    auto* image = o->AddComponent<Image>();
    // An Image on a child object shows that a fade started on the parent reaches down the
    // hierarchy.
    auto* child = ActiveScene().CreateObject("Icon", &o->GetTransform())->AddComponent<Image>();
    tween::FadeTo(*o, {{"alpha", 0.0}, {"time", 0.5}});
    RunSeconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(child->GetColor().a, 0.0f);
    tween::ColorFrom(*o, {{"color", Color(1, 0, 0, 1)}, {"time", 0.5}});
    // The given colour, alpha included, is applied inside the call.
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));
    RunSeconds(0.6f, 0.05f);
    // Returns to the colour held before the call, whose alpha the fade had already brought to 0.
    EXPECT_EQ(image->GetColor(), Color(1, 1, 1, 0));
}

TEST_F(TweenTest, StopRemovesEveryTweenWithoutCallingHandlers) {
    SceneObject* o = ActiveScene().CreateObject("Panel");
    auto* journal = o->AddComponent<RunJournal>();
    SceneObject* child = ActiveScene().CreateObject("Child", &o->GetTransform());
    tween::ScaleTo(*o, {{"scale", Vector3(2, 2, 2)}, {"looptype", "loop"}, {"oncomplete", "Completed"}});
    // Still in its start delay when Stop is called; a waiting tween is counted and removed like a
    // running one.
    tween::ValueTo(*o, {{"from", 0.0}, {"to", 1.0}, {"startdelay", 1.0}, {"onstart", "Started"}});
    tween::ScaleTo(*child, {{"scale", Vector3(2, 2, 2)}});
    EXPECT_EQ(tween::Count(*o), 2);
    RunSeconds(0.2f);
    tween::Stop(*o);
    EXPECT_EQ(tween::Count(*o), 0);
    // Stop without its second argument leaves the child's tween alone.
    EXPECT_EQ(tween::Count(*child), 1);
    // The loop was stopped part way. The scale must stay at that value, neither finishing nor
    // going back.
    const Vector3 scale = o->GetTransform().LocalScale();
    // Long enough for the stopped 1 s start delay to have run out, had it survived.
    RunSeconds(2.0f);
    EXPECT_EQ(o->GetTransform().LocalScale(), scale);
    EXPECT_TRUE(journal->starts.empty());
    EXPECT_TRUE(journal->completes.empty());
    // With true, Stop covers the children as well.
    tween::Stop(*o, true);
    EXPECT_EQ(tween::Count(*child), 0);
}
