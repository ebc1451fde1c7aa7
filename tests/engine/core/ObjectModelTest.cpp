/*
 * Exercises scene objects as game code uses them: messages by name, building from templates,
 * lookups, weak references, transforms and per-runtime state. The small behaviours below only
 * record what reached them, so a test acts on an object and then reads their fields. Two rules
 * recur: inactive objects are left out of messages and of scene-wide searches unless asked for,
 * and a destroyed object stays valid until the frame ends. The tests compare pointers to prove
 * which object was found, not merely that one was.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;
using testing_support::Recorder;

class ObjectModelTest : public testing_support::RuntimeFixture {};

namespace {
// Each handler stores its argument and takes a different type, so together they cover calls with
// none, a number, a string and an object reference.
class Timer : public Behaviour {
public:
    int timesUp = 0;
    float lastNumber = 0;
    std::string lastText;
    Ref<SceneObject> lastObject;
    void TimesUp() { ++timesUp; }
    void SetNumber(float n) { lastNumber = n; }
    void SetText(const std::string& t) { lastText = t; }
    void Point(Ref<SceneObject> o) { lastObject = o; }
};

// Sets the tag from Awake, so finding an object by that tag also shows that its Awake has run.
class Counter : public Behaviour {
public:
    int value = 0;
    void Awake() override { GetObject().SetTag("Counted"); }
};

struct ProcessState {
    // Takes the runtime that owns the state, so the test can check that the right one was handed
    // in.
    explicit ProcessState(Runtime& rt) : runtime(&rt) {}
    Runtime* runtime;
    int launches = 0;
};
}  // namespace

TEST_F(ObjectModelTest, NamedMessagesReachRegisteredReceivers) {
    Rt().Types()
        .Register<Timer>("Timer")
        .Message("TimesUp", &Timer::TimesUp)
        .Message("SetNumber", &Timer::SetNumber)
        .Message("SetText", &Timer::SetText)
        .Message("Point", &Timer::Point);
    SceneObject* o = ActiveScene().CreateObject("Clock");
    Timer* t = o->AddComponent<Timer>();
    // Has no messages registered, so it stands beside the receiver without taking part.
    o->AddComponent<Counter>();

    o->SendMessage("TimesUp");
    // A double is sent to a handler that takes a float, so numbers are converted on the way.
    o->SendMessage("SetNumber", 2.5);
    o->SendMessage("SetText", std::string("go"));
    o->SendMessage("Point", Ref<SceneObject>(o));
    EXPECT_EQ(t->timesUp, 1);
    EXPECT_FLOAT_EQ(t->lastNumber, 2.5f);
    EXPECT_EQ(t->lastText, "go");
    EXPECT_TRUE(t->lastObject == Ref<SceneObject>(o));

    o->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver);
    // Must come before the next send, which logs an error with the same name.
    EXPECT_FALSE(Logged().ContainsFragment("Nobody", LogLevel::Error));
    o->SendMessage("Nobody");
    EXPECT_TRUE(Logged().ContainsFragment("SendMessage Nobody has no receiver!", LogLevel::Error));
    o->SendMessage("SetNumber", std::string("not a number"));
    // An argument of the wrong type is logged and the handler is not called, so the earlier 2.5
    // stays.
    EXPECT_FLOAT_EQ(t->lastNumber, 2.5f);
    EXPECT_TRUE(Logged().ContainsFragment("SendMessage SetNumber", LogLevel::Error));

    o->SetActive(false);  // inactive objects get no messages
    o->SendMessage("TimesUp");
    EXPECT_EQ(t->timesUp, 1);
}

TEST_F(ObjectModelTest, TemplatesBuildFreshTreesConfiguredBeforeAwake) {
    // Starts at a value that the template never sets, so 7 can only have come through Awake.
    int awakeSawValue = -1;
    struct Configured : Behaviour {
        int value = 0;
        int* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    Template coin("Coin", [&](SceneObject& root) {
        auto* c = root.AddComponent<Configured>();
        c->value = 7;
        // Awake writes through this pointer, so it has to be set before Awake runs; otherwise
        // Awake would write through null.
        c->seen = &awakeSawValue;
        ActiveScene().CreateObject("Shine", &root.GetTransform());
    });
    SceneObject* a = ActiveScene().Instantiate(coin, Vector3(1, 2, 3), Quaternion::Identity());
    SceneObject* b = ActiveScene().Instantiate(coin);
    EXPECT_EQ(awakeSawValue, 7);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Coin(Clone)");
    EXPECT_EQ(a->GetTransform().Position(), Vector3(1, 2, 3));
    ASSERT_EQ(a->GetTransform().ChildCount(), 1);
    // The builder runs once per Instantiate and adds one child to its own root, so neither copy
    // collects the other's.
    EXPECT_EQ(b->GetTransform().ChildCount(), 1);
}

TEST_F(ObjectModelTest, FindByNamePathTagAndType) {
    SceneObject* root = ActiveScene().CreateObject("Level");
    SceneObject* start = ActiveScene().CreateObject("Start", &root->GetTransform());
    SceneObject* hidden = ActiveScene().CreateObject("Hidden", &root->GetTransform());
    start->AddComponent<Counter>();
    hidden->AddComponent<Counter>();
    // Turned off after its Counter was added, so it differs from "Start" in being inactive, not in
    // its components.
    hidden->SetActive(false);

    EXPECT_EQ(ActiveScene().Find("Start"), start);
    EXPECT_EQ(ActiveScene().Find("Level/Start"), start);
    EXPECT_EQ(ActiveScene().Find("Hidden"), nullptr);  // inactive objects are not found by name
    // Looking below a known transform does reach inactive children, unlike the search through the
    // scene.
    EXPECT_EQ(root->GetTransform().Find("Hidden"), &hidden->GetTransform());
    EXPECT_EQ(ActiveScene().FindWithTag("Counted"), start);
    EXPECT_EQ(ActiveScene().FindObjectsOfType<Counter>().size(), 1u);
    // The argument asks for inactive objects as well, which adds the one on "Hidden".
    EXPECT_EQ(ActiveScene().FindObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), start->GetComponent<Counter>());
    // Both searches begin at the object itself, so "Start" finds its own component here.
    EXPECT_EQ(start->GetComponentInParent<Counter>(), start->GetComponent<Counter>());
    EXPECT_EQ(Rt().FindObjectOfType<Counter>(), start->GetComponent<Counter>());
}

TEST_F(ObjectModelTest, RefsReadEmptyAfterTheFlushAndSlotsAreReusedSafely) {
    SceneObject* a = ActiveScene().CreateObject("A");
    Ref<SceneObject> ref(a);
    Rt().Destroy(a);
    EXPECT_TRUE(ref);  // alive until the end of the frame
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    SceneObject* b = ActiveScene().CreateObject("B");  // may reuse A's slot
    // Even if B has taken over the slot, the old reference must not come to mean B.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<SceneObject>(b));
}

TEST_F(ObjectModelTest, TransformHierarchyInWorldAndLocalSpace) {
    SceneObject* parent = ActiveScene().CreateObject("P");
    SceneObject* child = ActiveScene().CreateObject("C");
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition(Vector3(10, 0, 0));
    p.SetRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale(Vector3(2, 2, 2));
    c.SetPosition(Vector3(10, 0, 2));
    c.SetParent(&p, true);  // world pose kept
    EXPECT_EQ(c.Position(), Vector3(10, 0, 2));
    // The child is 2 units along world +Z from the parent. After the 90 degree yaw the parent's
    // right is world -Z, so that is -2 along its X axis, and its scale of 2 makes it -1.
    EXPECT_EQ(c.LocalPosition(), Vector3(-1, 0, 0));
    // World scale is kept as well, so the local scale has become 0.5 under a parent scaled by 2.
    EXPECT_EQ(c.LossyScale(), Vector3(1, 1, 1));
    EXPECT_EQ(c.Forward(), Vector3(0, 0, 1));  // world rotation kept too
    EXPECT_EQ(p.Forward(), Vector3(1, 0, 0));

    c.SetParent(nullptr, false);  // local values kept
    // The local position is now read as a world position, so the object jumps from (10, 0, 2).
    EXPECT_EQ(c.Position(), Vector3(-1, 0, 0));
    c.SetLocalEulerAngles(Vector3(0, 0, 90));
    // A quarter turn about Z carries +X to +Y.
    EXPECT_EQ(c.Right(), Vector3(0, 1, 0));
    EXPECT_TRUE(p.InverseTransformPoint(p.TransformPoint(Vector3(1, 2, 3))) == Vector3(1, 2, 3));

    c.SetParent(&p);
    p.SetParent(&c);  // a cycle is refused
    // The child already hangs under p, so the second call changes nothing and p stays a root.
    EXPECT_EQ(p.Parent(), nullptr);
}

TEST_F(ObjectModelTest, ProcessStateIsOnePerRuntime) {
    auto& s = Rt().Process<ProcessState>();
    s.launches = 3;
    EXPECT_EQ(&Rt().Process<ProcessState>(), &s);
    EXPECT_EQ(s.runtime, &Rt());
    // The new runtime is built before the assignment frees the old one, so the old one's end must
    // not clear Current(). The reference s dies with the old runtime, which is why the state is
    // fetched again below.
    runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
    EXPECT_EQ(Rt().Process<ProcessState>().launches, 0);
    EXPECT_EQ(Runtime::Current(), &Rt());
}
