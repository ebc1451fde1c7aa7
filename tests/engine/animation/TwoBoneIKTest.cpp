/*
 * Checks the two-bone solver on a small arm, first by calling it directly and then through an
 * Animator. The fixture builds a chain of three objects whose local offsets are the bone lengths,
 * so the solver should change rotations only. Tests set a goal, solve, and compare the world
 * positions of elbow and wrist. The direct tests reset the rotations before each case, while the
 * Animator test relies on the animator to start again from the rest pose every frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/Scene.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

// A straight arm along +x from the origin: upper arm 1 m, forearm 0.8 m.
class TwoBoneIKTest : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override {
        upper = ActiveScene().CreateObject("UpperArm");
        lower = ActiveScene().CreateObject("Forearm", &upper->GetTransform());
        lower->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        hand = ActiveScene().CreateObject("Hand", &lower->GetTransform());
        hand->GetTransform().SetLocalPosition({0.8f, 0.0f, 0.0f});
    }
    void Solve(const TwoBoneGoal& goal) {
        SolveTwoBoneIK(upper->GetTransform(), lower->GetTransform(), hand->GetTransform(), goal);
    }
    Vector3 Elbow() const { return lower->GetTransform().Position(); }
    Vector3 Wrist() const { return hand->GetTransform().Position(); }
    // The distance from the origin equals the upper arm's length only while the shoulder stays at
    // the origin.
    void ExpectBonesKeepTheirLengths() const {
        EXPECT_NEAR(Elbow().Magnitude(), 1.0f, 1e-4f);
        EXPECT_NEAR((Wrist() - Elbow()).Magnitude(), 0.8f, 1e-4f);
    }

    SceneObject* upper = nullptr;
    SceneObject* lower = nullptr;
    SceneObject* hand = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(TwoBoneIKTest, TheHandReachesGoalsWithinReachAndStretchesTowardOnesBeyond) {
    // The arm reaches at most 1 + 0.8 = 1.8 m. In the half-weight row the wrist starts at (1.8, 0,
    // 0), so halfway to (0.8, 1, 0) is (1.3, 0.5, 0): the weight blends the target position, and
    // the solver then reaches that point exactly.
    struct Row {
        const char* what;
        Vector3 goal;
        float weight;
        Vector3 wrist;
    };
    // what, goal, position weight -> where the wrist ends up
    const Row rows[] = {
        {"reachable, in front and up -> reached", {1.0f, 1.0f, 0.0f}, 1.0f, {1.0f, 1.0f, 0.0f}},
        {"reachable, behind the shoulder -> reached", {-0.5f, 0.2f, 0.6f}, 1.0f, {-0.5f, 0.2f, 0.6f}},
        {"out of reach -> straight toward it at full stretch", {0.0f, 0.0f, 5.0f}, 1.0f, {0.0f, 0.0f, 1.8f}},
        {"no weight -> the pose stays", {0.0f, 1.0f, 0.0f}, 0.0f, {1.8f, 0.0f, 0.0f}},
        {"half weight toward (0.8, 1, 0) -> (1.3, 0.5, 0)", {0.8f, 1.0f, 0.0f}, 0.5f, {1.3f, 0.5f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the straight pose. Otherwise the zero-weight row would keep the
        // previous row's pose, stretched along z.
        upper->GetTransform().SetLocalRotation(Quaternion::Identity());
        lower->GetTransform().SetLocalRotation(Quaternion::Identity());
        TwoBoneGoal goal;
        goal.position = row.goal;
        goal.positionWeight = row.weight;
        Solve(goal);
        ExpectNear(Wrist(), row.wrist);
        // The elbow check that follows scales by 1.8 because the elbow is 1 m along a 1.8 m line.
        // Its tolerance is wide because a wrist only 0.0005 m short of full stretch already moves
        // the elbow about 0.02 m off that line.
        ExpectBonesKeepTheirLengths();
        // At full stretch the elbow lies on the straight line too.
        if (Wrist().Magnitude() > 1.79f) ExpectNear(Elbow() * 1.8f, Wrist(), 0.04f);
    }
}

TEST_F(TwoBoneIKTest, TheElbowBendsTowardItsHintAndTheHandTakesTheGoalRotation) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "hint above" : "hint below");
        upper->GetTransform().SetLocalRotation(Quaternion::Identity());
        lower->GetTransform().SetLocalRotation(Quaternion::Identity());
        TwoBoneGoal goal;
        // At 1.2 m the elbow sits at x = (1 + 1.44 - 0.64) / 2.4 = 0.75, so its height is about
        // 0.66 above or below the line. The hint only chooses the side.
        goal.position = {1.2f, 0.0f, 0.0f};
        goal.positionWeight = 1.0f;
        goal.hint = {0.6f, side, 0.0f};
        goal.hintWeight = 1.0f;
        goal.rotation = Quaternion::Euler(0.0f, 0.0f, 45.0f);
        goal.rotationWeight = 1.0f;
        Solve(goal);
        ExpectNear(Wrist(), goal.position);
        // Multiplying by side lets one check cover both directions.
        EXPECT_GT(Elbow().y * side, 0.5f);
        EXPECT_NEAR(Elbow().z, 0.0f, 1e-4f);
        EXPECT_EQ(hand->GetTransform().Rotation(), goal.rotation);
    }
    // A goal at the shoulder folds the arm as far as it goes, with nothing undefined.
    TwoBoneGoal folded;
    // The closest the wrist can get is 1 - 0.8 = 0.2 m. A goal exactly at the shoulder also gives
    // no direction to aim along, hence the check for finite values.
    folded.position = Vector3::Zero();
    folded.positionWeight = 1.0f;
    Solve(folded);
    EXPECT_NEAR(Wrist().Magnitude(), 0.2f, 1e-3f);
    EXPECT_TRUE(std::isfinite(Elbow().x) && std::isfinite(Elbow().y) && std::isfinite(Elbow().z));
}

TEST_F(TwoBoneIKTest, TheAnimatorSolvesBoundLimbsAfterItsHookAndReturnsThemToRestWithoutWeight) {
    auto controller = std::make_shared<AnimatorController>("Driver");
    controller->AddState("Sit", nullptr);
    SceneObject* body = ActiveScene().CreateObject("Driver");
    // The arm hangs under the animator's object, and the single state has no clip, so only the
    // solver moves the bones.
    upper->GetTransform().SetParent(&body->GetTransform());
    auto* animator = body->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetIKLimb(AvatarIKGoal::RightHand, &upper->GetTransform(), &lower->GetTransform(),
                        &hand->GetTransform());
    EXPECT_TRUE(animator->HasIKLimb(AvatarIKGoal::RightHand));
    EXPECT_FALSE(animator->HasIKLimb(AvatarIKGoal::LeftHand));

    float weight = 1.0f;
    // The weight is captured by reference, so changing the local variable later alters what the
    // hook sets on the next frame. The goal is set inside the hook and must already be met after
    // one frame, which requires solving after the hook.
    animator->SetIKHook([&](Animator& a, int) {
        a.SetIKPosition(AvatarIKGoal::RightHand, {0.6f, 0.9f, 0.3f});
        a.SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        a.SetIKHintPosition(AvatarIKHint::RightElbow, {0.5f, -1.0f, 0.0f});
        a.SetIKHintPositionWeight(AvatarIKHint::RightElbow, 1.0f);
    });
    RunFrames(1);
    ExpectNear(Wrist(), {0.6f, 0.9f, 0.3f});
    // The same goal frame after frame gives the same pose: each solve starts from the rest pose.
    const Vector3 elbow = Elbow();
    RunFrames(5);
    ExpectNear(Elbow(), elbow, 1e-4f);
    weight = 0.0f;
    RunFrames(1);
    // With no weight the arm returns to its straight rest pose instead of keeping the last solved
    // one.
    ExpectNear(Wrist(), {1.8f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    // No limb is bound to this goal, yet its weight is still stored, clamped from 7 to 1.
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 7.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
}
