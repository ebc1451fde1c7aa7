/*
 * Hangs, swings and twists bodies on fixed, hinge and character joints and checks that only the
 * permitted motion happens. A joint with no connected body holds its object to the world. Most
 * tests step the simulation with the joint in place before they disturb it, then compare the
 * body's transform with the expected pose. Joint angles are in degrees and are checked against
 * angles measured independently from the transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

class JointTest : public physics_test::PhysicsFixture {};

TEST_F(JointTest, AFixedJointHoldsItsLoadAndBreaksWhenTheLoadExceedsItsBreakForce) {
    // A 1 kg box hangs from the world: 9.81 N of load.
    for (float breakForce : {50.0f, 5.0f}) {
        journal.clear();
        SceneObject* box = Box("Hanging", {0.0f, 5.0f, 0.0f}, Vector3::One(), 1.0f);
        auto* joint = box->AddComponent<FixedJoint>();
        joint->SetBreakForce(breakForce);
        auto* log = Listen(*box, "Box");
        // Half a second. If the joint gives way at the start, the box drops about 1.2 m, from 5 to
        // roughly 3.8, which is what the check for being below 4 relies on.
        Step(25);
        if (breakForce > 9.81f) {
            EXPECT_NEAR(box->GetTransform().Position().y, 5.0f, 0.01f);
            // Must hold before the next line reads through joint, since a broken joint is
            // destroyed together with its component.
            ASSERT_NE(box->GetComponent<FixedJoint>(), nullptr);
            EXPECT_NEAR(joint->CurrentForce().Magnitude(), 9.81f, 0.2f);
            EXPECT_EQ(log->Count("JointBreak"), 0);
        } else {
            EXPECT_EQ(box->GetComponent<FixedJoint>(), nullptr);  // destroyed and gone
            EXPECT_EQ(log->Count("JointBreak"), 1);
            // The reported force is the load that broke the joint, so it has to be above the limit
            // of 5.
            EXPECT_GT(log->lastBreakForce, breakForce);
            EXPECT_LT(box->GetTransform().Position().y, 4.0f);  // falling
        }
        Rt().Destroy(box);
        Step();
    }
}

TEST_F(JointTest, RemovingOneOfABodysJointsLeavesTheOthersHolding) {
    // Each joint removed in turn, the other one (or none) left: the body hangs while any joint is left.
    for (int removed : {0, 1, 2}) {
        SCOPED_TRACE(removed == 2 ? "both removed -> falls" : removed == 0 ? "hinge removed -> hangs" : "fixed removed -> hangs");
        Restart();
        SceneObject* box = Box("Hanging", {0.0f, 5.0f, 0.0f}, Vector3::One(), 1.0f);
        box->AddComponent<HingeJoint>()->SetAxis(Vector3::Forward());
        box->AddComponent<FixedJoint>();
        // Lets both joints take hold before one is removed, so the test covers removal from a body
        // that is already being held.
        Step(2);
        if (removed != 1) Rt().Destroy(box->GetComponent<HingeJoint>());
        if (removed != 0) Rt().Destroy(box->GetComponent<FixedJoint>());
        Step(25);
        if (removed == 2) {
            EXPECT_LT(box->GetTransform().Position().y, 4.0f);
        } else {
            EXPECT_NEAR(box->GetTransform().Position().y, 5.0f, 0.05f);
        }
    }
}

TEST_F(JointTest, AJointBetweenTwoBodiesKeepsThemTogether) {
    SceneObject* top = Box("Top", {0.0f, 3.0f, 0.0f}, Vector3::One(), 1.0f);
    // A kinematic body is not moved by gravity or by the joint, so the top box can carry the
    // bottom one.
    Body(top).SetIsKinematic(true);
    SceneObject* bottom = Box("Bottom", {0.0f, 1.5f, 0.0f}, Vector3::One(), 1.0f);
    // The joint keeps the offset the boxes have at this moment, 1.5 m apart with a gap between
    // them, so the bottom should stay at y = 1.5.
    bottom->AddComponent<FixedJoint>()->SetConnectedBody(&Body(top));
    Step(50);
    EXPECT_NEAR(bottom->GetTransform().Position().y, 1.5f, 0.02f);
    // Only the top is moved; the bottom can reach x = 2 solely through the joint.
    Body(top).MovePosition({2.0f, 3.0f, 0.0f});
    Step(30);
    EXPECT_NEAR(bottom->GetTransform().Position().x, 2.0f, 0.05f);
}

TEST_F(JointTest, AHingeOnlyTurnsAboutItsAxis) {
    // A door hinged on its left edge about the world's up.
    SceneObject* door = Box("Door", {0.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.1f}, 10.0f);
    auto* hinge = door->AddComponent<HingeJoint>();
    hinge->SetAxis(Vector3::Up());
    // The anchor is in the door's own space: half a metre left of its centre at x = 0.5, so the
    // hinge line stands at world x = 0.
    hinge->SetAnchor({-0.5f, 0.0f, 0.0f});
    Step();
    // Kicked along and about every axis.
    Body(door).AddForceAtPosition({3.0f, 20.0f, 30.0f}, {1.0f, 2.0f, 0.05f}, ForceMode::Impulse);
    Body(door).AddTorque({15.0f, 5.0f, -10.0f}, ForceMode::Impulse);
    Step(50);
    Transform& t = door->GetTransform();
    EXPECT_LT(Vector3::Angle(t.Up(), Vector3::Up()), 1.0f);
    Vector3 hingePoint = t.TransformPoint({-0.5f, 0.0f, 0.0f});
    EXPECT_LT(Vector3::Distance(hingePoint, {0.0f, 1.0f, 0.0f}), 0.02f);
    // Makes sure the door did swing, as the comparison with the yaw would prove little if both
    // were near zero.
    EXPECT_GT(std::fabs(hinge->Angle()), 5.0f);
    float yaw = Vector3::SignedAngle(Vector3::Right(), t.Right(), Vector3::Up());
    EXPECT_NEAR(hinge->Angle(), yaw, 1.0f);
}

TEST_F(JointTest, AHingeMotorTurnsThePositiveWayAndStopsAtTheLimit) {
    SceneObject* arm = Box("Arm", {0.5f, 1.0f, 0.0f}, {1.0f, 0.2f, 0.2f}, 1.0f);
    Body(arm).SetUseGravity(false);
    auto* hinge = arm->AddComponent<HingeJoint>();
    hinge->SetAxis(Vector3::Up());
    hinge->SetAnchor({-0.5f, 0.0f, 0.0f});
    hinge->SetUseMotor(true);
    // Target speed of 90 degrees per second, with 50 as the most the motor may apply. That speed
    // is about 1.57 rad/s, hence the check for more than 1.4 below.
    hinge->SetMotor({90.0f, 50.0f, false});
    Step(10);
    EXPECT_NEAR(hinge->Velocity(), 90.0f, 3.0f);
    EXPECT_GT(Body(arm).AngularVelocity().y, 1.4f);  // positive about the axis, like AngleAxis
    EXPECT_GT(hinge->Angle(), 5.0f);

    // Set while the arm is turning and still at about 18 degrees, inside the range. Another second
    // at 90 degrees per second would carry it far past 30 without the limit.
    hinge->SetLimits({-30.0f, 30.0f});
    hinge->SetUseLimits(true);
    Step(50);
    EXPECT_NEAR(hinge->Angle(), 30.0f, 2.0f);
}

TEST_F(JointTest, ACharacterJointKeepsTheLimbWithinItsTwistLimits) {
    SceneObject* limb = Box("Limb", {0.0f, 1.0f, 0.0f}, {0.2f, 1.0f, 0.2f}, 1.0f);
    Body(limb).SetUseGravity(false);
    auto* joint = limb->AddComponent<CharacterJoint>();
    joint->SetAxis(Vector3::Up());
    joint->SetSwingAxis(Vector3::Right());
    joint->SetAnchor({0.0f, 0.5f, 0.0f});
    // The limits are deliberately uneven, so swapped ends or a reversed sign would show up in the
    // result.
    joint->SetTwistLimits(-10.0f, 40.0f);
    Step();
    // Twist hard one way, then the other; the twist stops near each limit.
    for (float sign : {1.0f, -1.0f}) {
        // The torque goes on for all 60 steps, longer than the limb needs to reach a limit, so it
        // is measured while pressed against the stop. The second round starts near 40 and has to
        // cross about 50 degrees to reach -10.
        for (int i = 0; i < 60; ++i) {
            Body(limb).AddTorque({0.0f, sign * 0.05f, 0.0f});
            Step();
        }
        float twist = Vector3::SignedAngle(Vector3::Forward(), limb->GetTransform().Forward(), Vector3::Up());
        EXPECT_NEAR(twist, sign > 0 ? 40.0f : -10.0f, 4.0f);
    }
    // The anchor is the top end of the limb and must still be where it started, at y = 1 + 0.5.
    Vector3 anchor = limb->GetTransform().TransformPoint({0.0f, 0.5f, 0.0f});
    EXPECT_LT(Vector3::Distance(anchor, {0.0f, 1.5f, 0.0f}), 0.02f);
}
