/*
 * Checks how bodies move: falling and resting, drag, time scale, force modes, constraints,
 * teleporting, kinematic motion and centre of mass. Expected values are mostly derived from the
 * step rule itself, where velocity is updated first and the new velocity then moves the body for
 * 0.02 s. Tests that loop over cases place each new body at the origin, so they destroy the old
 * one and step once before building the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

class RigidbodyTest : public physics_test::PhysicsFixture {};

TEST_F(RigidbodyTest, ADroppedBoxFallsWithGravityAndComesToRestOnTheGround) {
    SceneObject* box = Box("Box", {0.0f, 10.0f, 0.0f}, Vector3::One(), 1.0f);
    Step(50);  // one second
    float fallen = 10.0f - box->GetTransform().Position().y;
    // Stepping overshoots the exact formula a little: 50 steps give 9.81 * 0.0004 * 1275 = 5.00
    // against 4.905, which the 0.15 tolerance covers.
    EXPECT_NEAR(fallen, 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(Body(box).Velocity().y, -9.81f, 0.05f);

    SceneObject* dropped = Box("Dropped", {5.0f, 2.0f, 0.0f}, Vector3::One(), 1.0f);
    Ground();
    // Three seconds: the 1.5 drop takes little over half a second, and the rest leaves the body
    // time to settle and fall asleep.
    Step(150);
    Vector3 rest = dropped->GetTransform().Position();
    EXPECT_NEAR(rest.y, 0.5f, 0.03f);  // half its size above the ground's top
    EXPECT_NEAR(rest.x, 5.0f, 0.01f);
    EXPECT_LT(Body(dropped).Velocity().Magnitude(), 0.05f);
    EXPECT_TRUE(Body(dropped).IsSleeping());
    // Waking takes effect at once, with no step in between.
    Body(dropped).WakeUp();
    EXPECT_FALSE(Body(dropped).IsSleeping());
    EXPECT_LT(Quaternion::Angle(dropped->GetTransform().Rotation(), Quaternion::Identity()), 0.5f);
}

TEST_F(RigidbodyTest, DragScalesVelocityByOneOverOnePlusDragTimesDtEachStep) {
    // drag, steps, expected speed from 10 m/s
    struct Case {
        float drag;
        int steps;
    } cases[] = {{0.0f, 25}, {2.0f, 25}, {10.0f, 5}};
    for (const Case& c : cases) {
        SceneObject* o = Box("Slider", {0.0f, 0.0f, 0.0f}, Vector3::One(), 1.0f);
        Rigidbody& rb = Body(o);
        rb.SetUseGravity(false);
        rb.SetDrag(c.drag);
        rb.SetVelocity({10.0f, 0.0f, 0.0f});
        Step(c.steps);
        // Each step divides the speed by 1 + drag * dt. Drag 2 gives 10 / 1.04^25 = 3.75 and drag
        // 10 gives 10 / 1.2^5 = 4.02, while drag 0 leaves it at 10.
        float expected = 10.0f * std::pow(1.0f / (1.0f + c.drag * kDt), static_cast<float>(c.steps));
        EXPECT_NEAR(rb.Velocity().x, expected, expected * 0.01f) << "drag " << c.drag;
        // The next case starts at the same spot, where a leftover body would collide with it and
        // spoil the speed.
        Rt().Destroy(o);
        Step();
    }
}

TEST_F(RigidbodyTest, TimeScaleZeroFreezesTheWorldAndASmallScaleSlowsIt) {
    SceneObject* box = Box("Box", {0.0f, 10.0f, 0.0f}, Vector3::One(), 1.0f);
    Rt().Clock().SetTimeScale(0.0f);
    Step(100);
    // Compared exactly, because at scale 0 no step may run at all.
    EXPECT_EQ(box->GetTransform().Position().y, 10.0f);
    EXPECT_EQ(Body(box).Velocity().y, 0.0f);

    // 0.01: 500 frames of 0.02 s are 0.1 s of game time, five fixed steps.
    Rt().Clock().SetTimeScale(0.01f);
    Step(500);
    float fallen = 10.0f - box->GetTransform().Position().y;
    // After step n the speed is n * g * dt, so five steps fall 15 * g * dt * dt = 0.0589. Four
    // steps would give 0.0392 and six 0.0824, so the tolerance catches a single step too many or
    // too few.
    float fiveSteps = 9.81f * kDt * kDt * (1 + 2 + 3 + 4 + 5);
    EXPECT_NEAR(fallen, fiveSteps, 1e-3f);
}

TEST_F(RigidbodyTest, FrozenRotationKeepsTheBodyUprightUnderAnOffCentreBlow) {
    for (bool frozen : {false, true}) {
        SceneObject* o = Box(frozen ? "Frozen" : "Free", {0.0f, 0.0f, 0.0f}, Vector3::One(), 1.0f);
        Rigidbody& rb = Body(o);
        rb.SetUseGravity(false);
        if (frozen) rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
        // The blow lands on an edge away from the centre, so it both pushes and turns a free body.
        // With rotation frozen only the push is left: 5 m/s for 0.5 s is 2.5 along z.
        rb.AddForceAtPosition({0.0f, 0.0f, 5.0f}, {0.5f, 0.5f, 0.0f}, ForceMode::Impulse);
        Step(25);
        float turned = Quaternion::Angle(o->GetTransform().Rotation(), Quaternion::Identity());
        if (frozen) {
            EXPECT_LT(turned, 0.01f);
            EXPECT_NEAR(o->GetTransform().Position().z, 5.0f * 25 * kDt, 0.01f);
        } else {
            EXPECT_GT(turned, 10.0f);
        }
        Rt().Destroy(o);
        Step();
    }
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirOwnRule) {
    // mode, amount along x on a 2 kg body for one step, expected speed after the step
    struct Case {
        ForceMode mode;
        float amount;
        float speed;
    } cases[] = {
        {ForceMode::Force, 10.0f, 10.0f / 2.0f * kDt},
        {ForceMode::Acceleration, 10.0f, 10.0f * kDt},
        {ForceMode::Impulse, 10.0f, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f, 10.0f},
    };
    // For the 2 kg body the expected speeds are 0.1 for Force, 0.2 for Acceleration, 5 for Impulse
    // and 10 for VelocityChange: only Force and Impulse divide by mass, and only Force and
    // Acceleration scale with dt.
    for (const Case& c : cases) {
        SceneObject* o = Box("Pushed", {0.0f, 0.0f, 0.0f}, Vector3::One(), 2.0f);
        Rigidbody& rb = Body(o);
        rb.SetUseGravity(false);
        rb.AddForce({c.amount, 0.0f, 0.0f}, c.mode);
        Step();
        EXPECT_NEAR(rb.Velocity().x, c.speed, 1e-4f) << static_cast<int>(c.mode);
        Step();  // a force lasts one step; an impulse is not repeated
        EXPECT_NEAR(rb.Velocity().x, c.speed, 1e-4f) << static_cast<int>(c.mode);
        Rt().Destroy(o);
        Step();
    }
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    SceneObject* o = Box("Box", {0.0f, 0.0f, 0.0f}, Vector3::One(), 1.0f);
    Rigidbody& rb = Body(o);
    rb.SetUseGravity(false);
    rb.SetVelocity({1.0f, 0.0f, 0.0f});
    Step();
    // The first step had moved the body to x = 0.02. The teleport puts x back to 0, so one more
    // step ends at 0.02; keeping the old x would give 0.04.
    o->GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    Step();
    Vector3 p = o->GetTransform().Position();
    EXPECT_NEAR(p.z, 30.0f, 1e-4f);
    EXPECT_NEAR(p.x, kDt, 1e-4f);  // one step on from where it was put
    EXPECT_NEAR(rb.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, AKinematicBodyMovesWhereItIsToldAndPushesDynamicOnes) {
    Ground();
    SceneObject* pusher = Box("Pusher", {-2.0f, 0.5f, 0.0f}, Vector3::One(), 1.0f);
    Body(pusher).SetIsKinematic(true);
    SceneObject* crate = Box("Crate", {0.0f, 0.5f, 0.0f}, Vector3::One(), 1.0f);
    // Lets the crate settle on the ground before it is pushed.
    Step(10);
    for (int i = 1; i <= 100; ++i) {
        // A new target is given before each step, 0.02 further each time, so after 100 steps the
        // pusher has gone from -2 to 0.
        Body(pusher).MovePosition({-2.0f + i * 0.02f, 0.5f, 0.0f});
        Step();
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(pusher->GetTransform().Position().y, 0.5f, 1e-4f);  // gravity leaves it alone
    // The pusher's front face ends at x = 0.5, so a crate of size 1 touching it has its centre
    // near 1.0; 0.9 leaves some slack.
    EXPECT_GT(crate->GetTransform().Position().x, 0.9f);            // pushed ahead of it
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheCollidersUnlessSet) {
    auto& lifecycle = Rt().GetLifecycle();
    lifecycle.BeginBuild();
    SceneObject* o = ActiveScene().CreateObject("Body");
    auto* rb = o->AddComponent<Rigidbody>();
    SceneObject* heavy = ActiveScene().CreateObject("Heavy", &o->GetTransform());
    heavy->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    heavy->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});  // volume 8
    SceneObject* light = ActiveScene().CreateObject("Light", &o->GetTransform());
    light->GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    light->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});  // volume 1
    lifecycle.EndBuild();
    // The colliders sit on child objects at z = 1 and z = -1 and weigh in by volume, so the centre
    // is 7 / 9 = 0.78 toward the heavy one.
    EXPECT_NEAR(rb->CenterOfMass().z, (8.0f - 1.0f) / 9.0f, 1e-4f);
    rb->SetCenterOfMass({0.0f, -0.5f, 0.0f});
    // Read before any step, while the object is still at the origin, so the local offset and the
    // world position agree.
    EXPECT_NEAR(rb->WorldCenterOfMass().y, -0.5f, 1e-4f);
    Step();
    EXPECT_NEAR(o->GetTransform().Position().y, -9.81f * kDt * kDt,
                1e-4f);  // the object, not the centre, is placed
}
