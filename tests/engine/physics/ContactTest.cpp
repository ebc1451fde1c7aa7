/*
 * Checks which enter, stay and exit callbacks a touching pair produces, how often and in what
 * order. Two scene builders set up a ball crossing a trigger and a box pressed against a wall, and
 * attach a ContactLog to both sides. Each log counts its own events, while the shared journal
 * keeps lines of the form "listener event other" across all of them, which is what the order
 * checks read. The tests then change the pair mid-contact by pulling it apart, adding or removing
 * listeners, or disabling and destroying objects, some of it from inside a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::ContactLog;

class ContactTest : public physics_test::PhysicsFixture {
  protected:
    // A ball with no gravity sliding along x through a 2 m static trigger at the origin.
    SceneObject* BallThroughTrigger(ContactLog*& zoneLog, ContactLog*& ballLog) {
        SceneObject* zone = Box("Zone", Vector3::Zero(), {2.0f, 2.0f, 2.0f}, 0.0f, true);
        SceneObject* ball = Ball("Ball", {-3.0f, 0.0f, 0.0f}, 0.25f, 1.0f);
        Body(ball).SetUseGravity(false);
        Body(ball).SetVelocity({5.0f, 0.0f, 0.0f});
        zoneLog = Listen(*zone, "Zone");
        ballLog = Listen(*ball, "Ball");
        return ball;
    }

    // A box with no gravity pushed against a static wall at x = 1.5 (its face at x = 1).
    SceneObject* BoxAgainstWall(ContactLog*& wallLog, ContactLog*& boxLog) {
        SceneObject* wall = Box("Wall", {1.5f, 0.0f, 0.0f}, {1.0f, 4.0f, 4.0f});
        SceneObject* box = Box("Box", {0.0f, 0.0f, 0.0f}, Vector3::One(), 1.0f);
        Body(box).SetUseGravity(false);
        wallLog = Listen(*wall, "Wall");
        boxLog = Listen(*box, "Box");
        for (int i = 0; i < 60; ++i) {
            // Applied again before every step so that the box stays pressed against the wall.
            Body(box).AddForce({20.0f, 0.0f, 0.0f});
            Step();
        }
        return box;
    }
};

TEST_F(ContactTest, ABodyPassingThroughATriggerEntersOnceStaysEveryStepAndExitsOnce) {
    ContactLog *zone, *ball;
    SceneObject* b = BallThroughTrigger(zone, ball);
    int stays = 0, stepsInside = 0;
    for (int i = 0; i < 80; ++i) {
        int before = zone->Count("TriggerStay");
        Step();
        stays += zone->Count("TriggerStay") - before;
        float x = b->GetTransform().Position().x;
        // Counts steps with the ball's centre inside the trigger. The overlap lasts longer than
        // that, as the ball's radius reaches in on both sides: 0.5 m more, or 5 steps.
        if (std::abs(x) < 1.0f) ++stepsInside;
    }
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);
    EXPECT_EQ(zone->Count("TriggerExit"), 1);
    EXPECT_EQ(ball->Count("TriggerEnter"), 1);
    EXPECT_EQ(ball->Count("TriggerExit"), 1);
    // Both sides of the pair get the same number of stays.
    EXPECT_EQ(ball->Count("TriggerStay"), zone->Count("TriggerStay"));
    // One stay per step while overlapping: 2 m plus the ball's 0.5 m at 0.1 m per step.
    EXPECT_NEAR(stays, stepsInside + 5, 3);
    // In order: enter, then the stays, then exit.
    auto first = std::find(journal.begin(), journal.end(), "Zone TriggerEnter Ball");
    auto last = std::find(journal.begin(), journal.end(), "Zone TriggerExit Ball");
    ASSERT_NE(first, journal.end());
    ASSERT_NE(last, journal.end());
    EXPECT_LT(first - journal.begin(), last - journal.begin());
    // The trigger never pushed the ball.
    EXPECT_NEAR(Body(b).Velocity().x, 5.0f, 1e-4f);
}

TEST_F(ContactTest, ABodyAgainstAWallEntersOnceStaysAndExitsWhenPulledAway) {
    ContactLog *wall, *box;
    SceneObject* b = BoxAgainstWall(wall, box);
    EXPECT_EQ(wall->Count("CollisionEnter"), 1);
    EXPECT_EQ(box->Count("CollisionEnter"), 1);
    EXPECT_GT(box->Count("CollisionStay"), 20);
    EXPECT_EQ(box->Count("CollisionExit"), 0);
    EXPECT_NEAR(b->GetTransform().Position().x, 0.5f, 0.03f);  // resting on the wall's face

    // Each side's record describes the other object, and its normals point toward the side that is
    // listening. That is why the box sees -x and the wall +x. The wall has no rigidbody, so the
    // box's record holds none, while the wall's refers to the box's body.
    const Collision& c = box->lastCollision;
    EXPECT_EQ(c.object.Get()->Name(), "Wall");
    EXPECT_TRUE(c.rigidbody.IsEmpty());
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.x, -1.0f, 1e-3f);  // from the wall toward the box
    EXPECT_NEAR(c.contacts[0].point.x, 1.0f, 0.05f);
    EXPECT_EQ(wall->lastCollision.rigidbody.Get(), &Body(b));
    EXPECT_NEAR(wall->lastCollision.contacts[0].normal.x, 1.0f, 1e-3f);

    for (int i = 0; i < 20; ++i) {
        // Ten times the pushing force, the other way, so the box leaves the wall quickly and has
        // no chance to touch it again.
        Body(b).AddForce({-200.0f, 0.0f, 0.0f});
        Step();
    }
    EXPECT_EQ(box->Count("CollisionExit"), 1);
    EXPECT_EQ(wall->Count("CollisionExit"), 1);
    EXPECT_EQ(box->Count("CollisionEnter"), 1);
}

// Who hears a pair is looked up once and kept until the object's components change.
TEST_F(ContactTest, AListenerAddedWhileTouchingHearsTheNextStayAndARemovedOneHearsNoMore) {
    ContactLog *wall, *box;
    SceneObject* b = BoxAgainstWall(wall, box);
    // Attached in the middle of a contact: the new log must be found for the pair already under
    // way, without a second enter being sent.
    ContactLog* late = Listen(*b, "Late");
    Step();
    EXPECT_EQ(late->Count("CollisionStay"), 1);
    EXPECT_EQ(late->Count("CollisionEnter"), 0);  // the pair entered before it was there
    Rt().Destroy(box);
    Step(2);  // freed at the end of the first frame
    // Marked after the removed log is gone, so that only lines from the one step below are
    // counted. The journal is used because box itself can no longer be read.
    int before = static_cast<int>(journal.size());
    Body(b).AddForce({20.0f, 0.0f, 0.0f});
    Step();
    int boxLines = 0, lateLines = 0;
    for (size_t i = static_cast<size_t>(before); i < journal.size(); ++i) {
        // rfind with position 0 matches only at the start of the line, where the listener's name
        // stands. Lines that merely mention the box as the other object do not count.
        if (journal[i].rfind("Box ", 0) == 0) ++boxLines;
        if (journal[i].rfind("Late CollisionStay", 0) == 0) ++lateLines;
    }
    EXPECT_EQ(boxLines, 0);
    EXPECT_EQ(lateLines, 1);
    // Changing the listeners did not restart the contact; the wall still has its single enter.
    EXPECT_EQ(wall->Count("CollisionEnter"), 1);
}

TEST_F(ContactTest, DisablingDeactivatingOrDestroyingWhileTouchingSendsExit) {
    // how the box leaves; whether the box itself still hears its exit
    struct Case {
        const char* how;
        bool selfHears;
    } cases[] = {
        {"disable collider", true}, {"deactivate", true}, {"destroy", false}, {"disable body", true}};
    for (const Case& c : cases) {
        journal.clear();
        ContactLog *wall, *box;
        SceneObject* b = BoxAgainstWall(wall, box);
        // In the destroy case b dangles after the steps below, whereas the ref notices that the
        // object is gone.
        Ref<SceneObject> boxRef(b);
        ASSERT_EQ(wall->Count("CollisionEnter"), 1) << c.how;
        std::string how = c.how;
        if (how == "disable collider")
            b->GetComponent<BoxCollider>()->SetEnabled(false);
        else if (how == "deactivate")
            b->SetActive(false);
        else if (how == "destroy")
            Rt().Destroy(b);
        else
            Body(b).SetEnabled(false);
        EXPECT_EQ(wall->Count("CollisionExit"), 1) << c.how;  // at once, not a step later
        // Reading the box's log is still possible after Destroy, since the object is freed only at
        // the end of a frame. A destroyed box does not hear its own exit, but the wall does.
        EXPECT_EQ(box->Count("CollisionExit"), c.selfHears ? 1 : 0) << c.how;
        // Further steps must not report the same exit again.
        Step(3);
        EXPECT_EQ(wall->Count("CollisionExit"), 1) << c.how;
        // Both objects are removed before the next case, which builds a new wall and box in the
        // same places.
        Rt().Destroy(&wall->GetObject());
        Rt().Destroy(boxRef.Get());
        Step();
    }
}

TEST_F(ContactTest, CallbacksMayDestroyOrDeactivateTheOtherObject) {
    // A pickup that destroys what enters it, a ball that switches the pickup off when it enters.
    ContactLog *zone, *ball;
    SceneObject* b = BallThroughTrigger(zone, ball);
    SceneObject* zoneObject = &zone->GetObject();
    Ref<SceneObject> ballRef(b);
    // Both reactions fire on the same enter and each ends the contact from its own side, so the
    // engine has to cope with losing either object while it is still delivering events. The check
    // on ballRef keeps the ball from being destroyed once it is already gone.
    zone->react = [&](const std::string& event, const std::string&) {
        if (event == "TriggerEnter" && ballRef) Rt().Destroy(ballRef.Get());
    };
    ball->react = [&](const std::string& event, const std::string&) {
        if (event == "TriggerEnter") zoneObject->SetActive(false);
    };
    Step(60);
    EXPECT_FALSE(ballRef);
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);
    // An exit may or may not reach the zone here, but it must not come twice. No stay follows,
    // because the contact ended within its first step.
    EXPECT_LE(zone->Count("TriggerExit"), 1);
    EXPECT_EQ(zone->Count("TriggerStay"), 0);
    // With the ball gone, switching the zone back on must not bring the old pair back.
    zoneObject->SetActive(true);
    Step(5);
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);
}

TEST_F(ContactTest, AChildColliderReportsItselfAndTheBodyObjectHearsItToo) {
    auto& lifecycle = Rt().GetLifecycle();
    lifecycle.BeginBuild();
    SceneObject* car = ActiveScene().CreateObject("Car");
    // The body sits on the parent and the colliders on the children, so the three make up one
    // moving body.
    car->AddComponent<Rigidbody>()->SetUseGravity(false);
    SceneObject* front = ActiveScene().CreateObject("Front", &car->GetTransform());
    front->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    front->AddComponent<BoxCollider>();
    SceneObject* back = ActiveScene().CreateObject("Back", &car->GetTransform());
    back->GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    back->AddComponent<BoxCollider>();
    lifecycle.EndBuild();
    // The zone's near face is at z = 1.5. The front collider, centred at z = 1, reaches it; the
    // back one at z = -1 is far away.
    SceneObject* zone = Box("Zone", {0.0f, 0.0f, 2.0f}, Vector3::One(), 0.0f, true);
    ContactLog* zoneLog = Listen(*zone, "Zone");
    ContactLog* carLog = Listen(*car, "Car");
    ContactLog* frontLog = Listen(*front, "Front");
    Step(3);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    // The zone is told the name of the child whose collider touched it, not that of the car.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Zone TriggerEnter Front"), journal.end());
    EXPECT_EQ(carLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(frontLog->Count("TriggerEnter"), 1);
    // The back collider moves with the same body but touches nothing.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone TriggerEnter Back"), 0);
}

TEST_F(ContactTest, IgnoredLayersNeitherCollideNorReport) {
    // The rule is set per pair of layers, so it takes effect once the floor is on 9 and the ghost
    // on 8.
    Phys().IgnoreLayerCollision(8, 9);
    SceneObject* floor = Ground();
    floor->SetLayer(9);
    SceneObject* ghost = Box("Ghost", {0.0f, 1.0f, 0.0f}, Vector3::One(), 1.0f);
    ghost->SetLayer(8);
    ContactLog* log = Listen(*ghost, "Ghost");
    // Fifty steps are one second of free fall, about 4.9 m, which takes the ghost from y = 1 to
    // well below -2.
    Step(50);
    EXPECT_LT(ghost->GetTransform().Position().y, -2.0f);  // fell through
    EXPECT_EQ(log->Count("CollisionEnter"), 0);
    // Passing false lifts the rule again.
    Phys().IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Phys().GetIgnoreLayerCollision(8, 9));
}
