/*
 * Pins down when the lifecycle hooks of behaviours run and in what order. Recorder components
 * write hook names into one shared journal, which a test compares as a whole after changing
 * objects or running frames, so a missing, extra or misplaced call fails. Update calls are counted
 * instead of written, which keeps the journal short. Awake and OnEnable come when an object is
 * built or activated, Start comes with the first frame, and destroyed things are freed at the end
 * of the frame. The last tests cover fixed steps and the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;
using testing_support::AddRecorder;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public testing_support::RuntimeFixture {
protected:
    // Recorders keep a pointer to this journal, so it must be the one the test reads; the tests
    // take a reference to it, not a copy.
    Journal journal;
};

TEST_F(LifecycleTest, CreationRunsAwakeAndOnEnableAtOnceAndStartBeforeFirstUpdate) {
    Journal& j = journal;
    SceneObject* o = ActiveScene().CreateObject("A");
    Recorder* a = AddRecorder(*o, j, "A");
    EXPECT_EQ(j, (Journal{"Awake A", "OnEnable A"}));
    // Creation alone updates nothing; the first frame has to run.
    EXPECT_EQ(a->updates, 0);
    RunFrames(1);
    EXPECT_EQ(j, (Journal{"Awake A", "OnEnable A", "Start A"}));
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(a->lateUpdates, 1);
}

TEST_F(LifecycleTest, DeactivationAndReactivationOfAParentReachTheChildren) {
    Journal& j = journal;
    SceneObject* parent = ActiveScene().CreateObject("P");
    SceneObject* child = ActiveScene().CreateObject("C", &parent->GetTransform());
    AddRecorder(*parent, j, "P");
    Recorder* c = AddRecorder(*child, j, "C");
    RunFrames(1);
    // Drops the creation and Start entries, so the next comparison holds just what deactivation
    // causes.
    j.clear();

    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"OnDisable P", "OnDisable C"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child keeps its own active flag while its parent is off, which is why reactivating the
    // parent is enough to bring it back.
    EXPECT_TRUE(child->ActiveSelf());
    int updates = c->updates;
    RunFrames(3);
    EXPECT_EQ(c->updates, updates);

    j.clear();
    parent->SetActive(true);
    // No second Awake or Start: those run once in a behaviour's life, while OnEnable repeats.
    EXPECT_EQ(j, (Journal{"OnEnable P", "OnEnable C"}));
    RunFrames(1);
    EXPECT_EQ(c->updates, updates + 1);
}

TEST_F(LifecycleTest, AnInactiveObjectIsAwokenOnlyWhenFirstActivated) {
    Journal& j = journal;
    SceneObject* o = ActiveScene().CreateObject("A");
    // Deactivated before the recorder is added, so even Awake has to wait.
    o->SetActive(false);
    AddRecorder(*o, j, "A");
    RunFrames(2);
    EXPECT_TRUE(j.empty());
    o->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(j, (Journal{"Awake A", "OnEnable A", "Start A"}));
}

TEST_F(LifecycleTest, ADisabledBehaviourIsAwokenButStartsOnlyWhenEnabled) {
    Journal& j = journal;
    SceneObject* o = ActiveScene().CreateObject("A");
    auto& lifecycle = Rt().GetLifecycle();
    // Holds Awake back until EndBuild(), so the component can be labelled and disabled first.
    // Without it Awake and OnEnable would run inside AddComponent.
    lifecycle.BeginBuild();
    auto* r = o->AddComponent<Recorder>();
    r->journal = &j;
    r->label = "A";
    r->SetEnabled(false);
    lifecycle.EndBuild();
    RunFrames(2);
    EXPECT_EQ(j, (Journal{"Awake A"}));
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(j, (Journal{"Awake A", "OnEnable A", "Start A"}));
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, DestructionDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    Journal& j = journal;
    SceneObject* o = ActiveScene().CreateObject("A");
    Recorder* a = AddRecorder(*o, j, "A");
    SceneObject* other = ActiveScene().CreateObject("B");
    // These references are how the test sees the freeing; the raw pointers can't tell and must not
    // be used after the flush.
    Ref<SceneObject> ref(o);
    Ref<Recorder> componentRef(a);
    RunFrames(1);
    j.clear();

    // B destroys A during its Update: A is disabled at once but still reachable until the flush.
    bool stillAliveInFrame = false;
    Recorder* b = AddRecorder(*other, j, "B");
    b->onUpdate = [&](Recorder& self) {
        // Once A is freed the reference is empty, so a later Update has nothing to destroy.
        if (!ref) return;
        self.GetRuntime().Destroy(ref.Get());
        stillAliveInFrame = static_cast<bool>(ref) && ref->IsDestroyed();
    };
    // Adding B wrote its own Awake and OnEnable; they are not part of what is checked.
    j.clear();
    RunFrames(1);
    EXPECT_TRUE(stillAliveInFrame);
    // B starts before its first Update, that Update disables A on the spot, and OnDestroy waits
    // for the end of the frame.
    EXPECT_EQ(j, (Journal{"Start B", "OnDisable A", "OnDestroy A"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(ActiveScene().Find("A"), nullptr);
}

TEST_F(LifecycleTest, ObjectsMadeAndDestroyedInsideCallbacks) {
    Journal& j = journal;
    SceneObject* spawner = ActiveScene().CreateObject("Spawner");
    Recorder* s = AddRecorder(*spawner, j, "S");
    RunFrames(1);
    j.clear();
    // Awake of the spawned object destroys another object made in the same callback.
    s->onUpdate = [&](Recorder& self) {
        // The spawner has had one Update by now and the counter goes up before the callback, so
        // this passes in the next frame and spawns a single time.
        if (self.updates != 2) return;
        Scene& scene = self.GetScene();
        SceneObject* doomed = scene.CreateObject("Doomed");
        AddRecorder(*doomed, j, "D");
        SceneObject* made = scene.CreateObject("Made");
        Recorder* m = made->AddComponent<Recorder>();  // awoken at once, before fields are set
        m->journal = &j;
        m->label = "M";
        // Start runs after this callback has returned, so the reference is captured by value.
        m->onStart = [doomedRef = Ref<SceneObject>(doomed)](Recorder& r) {
            r.GetRuntime().Destroy(doomedRef.Get());
        };
    };
    // Update 2 makes D (Awake, OnEnable) and M (its Awake ran before it had a journal); both start
    // before LateUpdate, where M's Start destroys D, which is freed at the end of the same frame.
    RunFrames(1);
    EXPECT_EQ(j, (Journal{"Awake D", "OnEnable D", "Start D", "Start M", "OnDisable D", "OnDestroy D"}));
    EXPECT_EQ(ActiveScene().Find("Doomed"), nullptr);
    EXPECT_NE(ActiveScene().Find("Made"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    Journal& j = journal;
    SceneObject* o = ActiveScene().CreateObject("A");
    Recorder* a = AddRecorder(*o, j, "A");
    RunFrames(1);
    Rt().Destroy(a);
    // The component is hidden from lookup at once, yet its OnDestroy is written at the end of the
    // next frame.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);  // a dying component is no longer found
    RunFrames(1);
    EXPECT_EQ(j.back(), "OnDestroy A");
    EXPECT_NE(ActiveScene().Find("A"), nullptr);
    EXPECT_TRUE(o->Components().empty());
}

// Start order among behaviours follows the registered execution order, then creation order.
class EarlyStarter : public Recorder {};
// Separate types are needed because the execution order is registered per type.
class LateStarter : public Recorder {};

TEST_F(LifecycleTest, ExecutionOrderDecidesTheFirstFrame) {
    Rt().Types().Register<EarlyStarter>("EarlyStarter").ExecutionOrder(-100);
    Rt().Types().Register<LateStarter>("LateStarter").ExecutionOrder(100);
    Journal& j = journal;
    auto& lifecycle = Rt().GetLifecycle();
    lifecycle.BeginBuild();
    SceneObject* o = ActiveScene().CreateObject("O");
    auto add = [&](Recorder* r, const char* label) {
        r->journal = &j;
        r->label = label;
    };
    // Added in the reverse of the expected order, so creation order alone could not pass. The
    // plain recorder, with no order registered here, falls between -100 and 100.
    add(o->AddComponent<LateStarter>(), "late");
    add(o->AddComponent<Recorder>(), "plain");
    add(o->AddComponent<EarlyStarter>(), "early");
    lifecycle.EndBuild();
    j.clear();
    RunFrames(1);
    EXPECT_EQ(j, (Journal{"Start early", "Start plain", "Start late"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeWithACatchUpCap) {
    Journal& j = journal;
    Recorder* r = AddRecorder(*ActiveScene().CreateObject("A"), j, "A");
    struct Case {
        float timeScale;
        float frameDelta;
        int frames;
        int expectedSteps;
    };
    // timeScale, frame delta, frames -> fixed steps of 0.02 s
    const Case cases[] = {
        {1.0f, 0.02f, 50, 50},   // one step per 0.02 s frame
        {1.0f, 0.01f, 10, 5},    // every other frame
        {1.0f, 2.0f, 1, 16},     // a 2 s stall counts as 0.333 s: 16 steps, not 100
        {0.0f, 0.02f, 50, 0},    // stopped clock: no steps
        {0.01f, 0.02f, 300, 3},  // slowed a hundredfold
    };
    // The last row works out as 300 * 0.02 s * 0.01 = 0.06 s of game time, or 3 steps of 0.02 s.
    for (const Case& c : cases) {
        Rt().Clock().SetTimeScale(c.timeScale);
        // A frame of zero length passes under the new scale before the count is read. Steps are
        // then taken as a difference, because the cases share one recorder.
        RunFrames(1, 0.0f);
        int before = r->fixedUpdates;
        RunFrames(c.frames, c.frameDelta);
        // Time short of a full step carries over between frames (two of 0.01 s make one step), so
        // a count may land one off.
        EXPECT_NEAR(r->fixedUpdates - before, c.expectedSteps, 1)
            << "scale " << c.timeScale << " delta " << c.frameDelta;
    }
}

TEST_F(LifecycleTest, ClockReadsScaledAndUnscaledTime) {
    Rt().Clock().SetTimeScale(0.5f);
    // Ten frames of 0.1 s make 1 s of real time, and at half speed 0.5 s of game time with a
    // scaled delta of 0.05 s.
    RunFrames(10, 0.1f);
    EXPECT_NEAR(Rt().Clock().Time(), 0.5f, 1e-4);
    EXPECT_NEAR(Rt().Clock().UnscaledTime(), 1.0f, 1e-4);
    EXPECT_NEAR(Rt().Clock().DeltaTime(), 0.05f, 1e-6);
    EXPECT_EQ(Rt().Clock().FrameCount(), 10);
    // A negative scale is clamped to 0, so time can stop but not run backwards.
    Rt().Clock().SetTimeScale(-3.0f);
    EXPECT_EQ(Rt().Clock().TimeScale(), 0.0f);
}
