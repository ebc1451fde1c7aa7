/*
 * Checks how the steering wheel angle drives a driver's hands, and how the animator then bends an
 * arm to follow. Each test writes an angle to the wheel and runs a frame; the hands component
 * moves its two goal objects among the grip poses and sets the open flags, and the animator's IK
 * pulls the right arm to its goal. The goal objects start as the default grips and are themselves
 * moved, so their starting positions are saved before the first frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "game/vehicles/SteeringWheelRotation.h"
#include "game/vehicles/VehicleTypes.h"
#include "game/vehicles/hands.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

// A cab with a steering wheel and a driver: the grip poses sit round the wheel (all under one
// "Grips" object), the arms are two bones each from the shoulders.
class HandsTest : public testing_support::RuntimeFixture {
  protected:
    HandsTest() {
        game::RegisterVehicleTypes(Rt().Types());
        Scene& s = ActiveScene();
        SceneObject* cab = s.CreateObject("Cab");
        wheel = cab->AddComponent<game::SteeringWheelRotation>();
        wheel->controlled = false;  // the tests set the angle themselves
        // The driver has to sit below the cab, since the hands look for the SteeringWheelRotation
        // above them; the parentless driver in the last test logs that none was found.
        SceneObject* driver = s.CreateObject("Driver", &cab->GetTransform());
        auto controller = std::make_shared<AnimatorController>("Driver");
        // Both bools must be declared on the controller: without them the hands log a warning, and
        // the flag checks would have nothing to read.
        controller->AddParameter("rightOpen", AnimatorParameterType::Bool)
            .AddParameter("leftOpen", AnimatorParameterType::Bool);
        controller->AddState("Seated", nullptr);
        animator = driver->AddComponent<Animator>();
        animator->SetController(controller);
        SceneObject* grips = s.CreateObject("Grips", &cab->GetTransform());
        grips->GetTransform().SetLocalPosition({0, 1.0f, 0.5f});
        // Positions are local to "Grips", which sits at (0, 1, 0.5), so the right goal at (0.18,
        // 0, 0) starts at (0.18, 1, 0.5) in the world.
        auto grip = [&](const std::string& name, const Vector3& at) {
            SceneObject* o = s.CreateObject(name, &grips->GetTransform());
            o->GetTransform().SetLocalPosition(at);
            return o;
        };
        h = driver->AddComponent<game::hands>();
        h->rightIkTarget = grip("RightGoal", {0.18f, 0, 0});
        h->rightIkTarget2 = grip("RightGrip2", {0.12f, 0.14f, 0});
        h->rightIkTarget3 = grip("RightGrip3", {0.0f, 0.18f, 0});
        h->rightIkTarget4 = grip("RightGrip4", {0.12f, -0.14f, 0});
        h->rightIkTarget5 = grip("RightGrip5", {0.0f, -0.18f, 0});
        h->leftIkTarget = grip("LeftGoal", {-0.18f, 0, 0});
        h->leftIkTarget2 = grip("LeftGrip2", {-0.12f, 0.14f, 0});
        h->leftIkTarget3 = grip("LeftGrip3", {0.0f, 0.18f, 0});
        h->leftIkTarget4 = grip("LeftGrip4", {-0.12f, -0.14f, 0});
        h->leftIkTarget5 = grip("LeftGrip5", {0.0f, -0.18f, 0});
        h->hintLeft = grip("LeftElbowHint", {-0.5f, -0.4f, -0.3f});
        h->hintRight = grip("RightElbowHint", {0.5f, -0.4f, -0.3f});
        // The right arm: shoulder at (0.2, 1.2, 0), 0.3 m and 0.28 m, hanging down at rest.
        SceneObject* shoulder = s.CreateObject("RightUpperArm", &driver->GetTransform());
        shoulder->GetTransform().SetLocalPosition({0.2f, 1.2f, 0.0f});
        SceneObject* elbow = s.CreateObject("RightForearm", &shoulder->GetTransform());
        elbow->GetTransform().SetLocalPosition({0, -0.3f, 0});
        rightHand = s.CreateObject("RightHand", &elbow->GetTransform());
        rightHand->GetTransform().SetLocalPosition({0, -0.28f, 0});
        // The arm spans 0.58 m and the default right goal is about 0.54 m from the shoulder, so
        // the hand can really get there. Moving the shoulder or the grips further apart than the
        // bone lengths would make the reach checks fail.
        animator->SetIKLimb(AvatarIKGoal::RightHand, &shoulder->GetTransform(), &elbow->GetTransform(),
                            &rightHand->GetTransform());
        // Taken in world space before any frame runs, because the hands overwrite the position of
        // these same two objects.
        defaultRight = h->rightIkTarget->GetTransform().Position();
        defaultLeft = h->leftIkTarget->GetTransform().Position();
    }

    // Sets the angle directly and runs one frame so that the hands pick it up. This holds only
    // while the wheel is not controlled, otherwise its own update could replace the angle.
    void Steer(float degrees) {
        wheel->steerWheelAngle = degrees;
        RunFrames(1);
    }
    Vector3 Right() const { return h->rightIkTarget->GetTransform().Position(); }
    Vector3 Left() const { return h->leftIkTarget->GetTransform().Position(); }
    static float Dist(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

    game::SteeringWheelRotation* wheel = nullptr;
    Animator* animator = nullptr;
    game::hands* h = nullptr;
    SceneObject* rightHand = nullptr;
    Vector3 defaultRight, defaultLeft;
};

}  // namespace

TEST_F(HandsTest, TheWheelAngleMovesTheHandGoalsThroughTheGripPosesAndSetsTheOpenFlags) {
    // Grip 2 is never a moving goal, so its position can be read up front and used for the rows
    // below.
    const Vector3 grip2Right = h->rightIkTarget2->GetTransform().Position();
    const Vector3 grip2Left = h->leftIkTarget2->GetTransform().Position();
    struct Row {
        const char* what;
        float angle;
        bool rightOpen, leftOpen;
    };
    // what, wheel angle -> flags (positions are checked below per row)
    const Row rows[] = {
        {"0 -> both at their default grips, both closed", 0, false, false},
        {"75 -> right halfway to grip 2, open", 75, true, false},
        {"-75 -> left halfway to its grip 2, open", -75, false, true},
        {"120 -> right re-gripped on grip 3, left letting go toward grip 4", 120, false, true},
        {"400 -> treated as 340", 400, false, false},
    };
    // The rows share one driver and run in order, so each angle must give its result from whatever
    // pose the previous row left behind.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Steer(row.angle);
        EXPECT_EQ(animator->GetBool("rightOpen"), row.rightOpen);
        EXPECT_EQ(animator->GetBool("leftOpen"), row.leftOpen);
        if (row.angle == 0) {
            EXPECT_LT(Dist(Right(), defaultRight), 1e-4f);
            EXPECT_LT(Dist(Left(), defaultLeft), 1e-4f);
            EXPECT_FLOAT_EQ(h->rightHandAngle, 0.0f);
        }
        if (row.angle == 75) {
            // From (0.18, 1, 0.5) and (0.12, 1.14, 0.5) the midpoint is (0.15, 1.07, 0.5).
            EXPECT_LT(Dist(Right(), (defaultRight + grip2Right) * 0.5f), 1e-4f);
        }
        if (row.angle == -75) {
            // The mirror image of the right hand's case, with the midpoint at (-0.15, 1.07, 0.5).
            EXPECT_LT(Dist(Left(), (defaultLeft + grip2Left) * 0.5f), 1e-4f);
        }
        if (row.angle == 120) {
            // R5: grip 3's local pose, pushed 0.078 m along the grips' z.
            const Vector3 want = h->rightIkTarget3->GetTransform().LocalPosition() + Vector3(0, 0, 0.078f);
            // Compared in local space, where the wanted pose is (0, 0.18, 0.078); the offset runs
            // along the z axis of the "Grips" object.
            EXPECT_LT(Dist(h->rightIkTarget->GetTransform().LocalPosition(), want), 1e-4f);
        }
    }
    // These checks rely on 400 being the last row. It is cut to 340, so the right hand's 80 is
    // clamped down to 0 while the left hand's 60 lands exactly on its upper limit.
    EXPECT_FLOAT_EQ(h->steerangle, 340.0f);
    EXPECT_FLOAT_EQ(h->rightHandAngle, -0.0f);  // R9: clamp(340 - 260, -60, 0)
    EXPECT_FLOAT_EQ(h->leftHandAngle, 60.0f);   // L1: clamp(340 - 280, 0, 60)
}

TEST_F(HandsTest, TheArmReachesItsGoalInTheAnimatorsIKPassAndMissingPartsAreLogged) {
    Steer(0);
    // Steer has already run one frame; the second lets the arm catch up with the moved goal,
    // whichever of the hands and the animator is updated first.
    RunFrames(1);
    EXPECT_LT(Dist(rightHand->GetTransform().Position(), Right()), 1e-3f);
    Steer(75);
    // The goal is now between two grips, so this shows the arm following a moved goal and not just
    // holding its first pose.
    RunFrames(1);
    EXPECT_LT(Dist(rightHand->GetTransform().Position(), Right()), 1e-3f);

    // A driver without a steering wheel above it, nor targets, nor animator flags.
    SceneObject* loose = ActiveScene().CreateObject("Loose");
    loose->AddComponent<Animator>();
    loose->AddComponent<game::hands>();
    RunFrames(2);
    EXPECT_TRUE(Logged().Contains("hands on 'Loose' finds no SteeringWheelRotation; the hands stay where they are"));
    // Matched as a fragment, so the test fixes the object name and the first two missing targets
    // but not the rest of the message.
    EXPECT_TRUE(Logged().ContainsFragment("hands on 'Loose' is missing leftIkTarget, leftIkTarget2", LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("hands on 'Loose': the animator lacks the bool \"rightOpen\" or \"leftOpen\"", LogLevel::Warning));
}
