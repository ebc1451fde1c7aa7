/*
 * Checks a mouse-aimed turret and the laser bullets it fires: how mouse movement is accumulated,
 * averaged and limited, and what becomes of a shot. The fixture builds the turret with its nozzle
 * and a bullet template, and the tests then set the mouse axes or click and run frames. The turret
 * picks the target point and hands it to the bullet, which flies there by itself, so a shot is
 * followed from the turret's field to the bullet's and on to the wall it strikes.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/vehicles/LaserBullet.h"
#include "game/vehicles/UserControl.h"
#include "game/vehicles/VehicleTypes.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;
using game::UserControl;

class TurretTest : public vehicle_test::VehicleFixture {
  protected:
    TurretTest() { game::RegisterVehicleTypes(Rt().Types()); }

    // A turret at the origin looking down +z, its nozzle a metre ahead.
    UserControl& Turret(UserControl::RotationAxes axes = UserControl::RotationAxes::MouseXAndY) {
        // The fields are filled in between BeginBuild and EndBuild, so the turret starts up with
        // its ranges, nozzle and bullet in place. After EndBuild the limits have already been
        // copied from the ranges, and a test may overwrite them.
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        SceneObject* gun = ActiveScene().CreateObject("Turret");
        gun->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        auto* turret = gun->AddComponent<UserControl>();
        turret->axes = axes;
        turret->_maxX = {-90.0f, 90.0f};
        turret->_maxY = {-30.0f, 45.0f};
        // As a child of the gun the nozzle turns with it. At rest it is at (0, 1, 1) in the world.
        SceneObject* nozzle = ActiveScene().CreateObject("Nozzle", &gun->GetTransform());
        nozzle->GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        turret->_gunNozzle = nozzle;
        turret->_bullet = Template("Laser", [](SceneObject& root) {
            root.AddComponent<SphereCollider>()->SetRadius(0.1f);
            // Without gravity the bullet keeps the height of the nozzle, which the shot test
            // relies on.
            root.AddComponent<Rigidbody>()->SetUseGravity(false);
            auto* laser = root.AddComponent<game::LaserBullet>();
            laser->_wallTags = "Wall";
            laser->_speed = 100.0f;
            laser->_hitParticle = Template("Sparks", [](SceneObject&) {});
        });
        lifecycle.EndBuild();
        return *turret;
    }

    // Press and release both happen before the next frame, so a step has to follow for the turret
    // to see the click.
    void Click() {
        In().PressMouseButton(0);
        In().ReleaseMouseButton(0);
    }
    int Bullets() { return static_cast<int>(ActiveScene().FindObjectsOfType<game::LaserBullet>().size()); }
};

// 725 is over two turns: its remainder is 5, while taking off 360 once would leave 365 and clamp
// to 360. An angle of exactly 360 becomes 0 although the limit would allow it.
TEST_F(TurretTest, ClampAngleWrapsOnceByTheRemainderThenClamps) {
    struct Case {
        float angle, min, max, result;
    };
    // angle, limits -> clamped
    for (Case c : {Case{370.0f, -360.0f, 360.0f, 10.0f}, Case{-370.0f, -360.0f, 360.0f, -10.0f},
                   Case{725.0f, -360.0f, 360.0f, 5.0f}, Case{80.0f, -60.0f, 60.0f, 60.0f},
                   Case{-100.0f, -60.0f, 60.0f, -60.0f}, Case{360.0f, -360.0f, 360.0f, 0.0f},
                   Case{30.0f, -60.0f, 60.0f, 30.0f}})
        EXPECT_FLOAT_EQ(UserControl::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST_F(TurretTest, TheLimitsComeFromTheConfiguredRangesAndTheLookIsAveraged) {
    UserControl& turret = Turret(UserControl::RotationAxes::MouseX);
    EXPECT_EQ(turret.minimumX, -90.0f);
    EXPECT_EQ(turret.maximumX, 90.0f);
    EXPECT_EQ(turret.minimumY, -30.0f);
    EXPECT_EQ(turret.maximumY, 45.0f);
    In().SetAxisValue("Mouse X", 0.2f);  // 3 degrees a frame
    RunFrames(25);
    // 25 frames give yaws of 3, 6 and so on up to 75. The window keeps the latest 19 of them, 21
    // to 75, as (75 - 21) / 3 + 1 = 19.
    ASSERT_EQ(turret.rotArrayX.size(), 19u);
    EXPECT_FLOAT_EQ(turret.rotationX, 75.0f);
    // The mean of the accumulated 21 .. 75 degrees.
    EXPECT_NEAR(turret.rotAverageX, 48.0f, 1e-3f);
    EXPECT_TRUE(turret.rotArrayY.empty());
    float yaw = Vector3::SignedAngle(Vector3::Forward(), turret.GetTransform().Forward(), Vector3::Up());
    EXPECT_NEAR(yaw, 48.0f, 0.05f);

    // Pushed past its limit the turret stops; the accumulated angle runs on.
    RunFrames(40);
    // After 65 frames the sum is 195 and the window holds 141 to 195. Their mean of 168 is cut to
    // 90, while the sum itself is not limited.
    EXPECT_FLOAT_EQ(turret.rotAverageX, 90.0f);
    EXPECT_GT(turret.rotationX, 190.0f);
}

TEST_F(TurretTest, AWindowOfAccumulatedYawsOf370DegreesPointsTheTurretTenDegreesRight) {
    UserControl& turret = Turret();
    turret.minimumX = -360.0f;
    turret.maximumX = 360.0f;
    turret.rotationX = 370.0f;
    In().SetAxisValue("Mouse X", 0.0f);
    In().SetAxisValue("Mouse Y", 0.5f);  // pitch 7.5 degrees a frame
    // The pitch reaches 225 degrees, and the last 19 values, 90 to 225, average 157.5, well over
    // the limit of 45. The yaw does not change, so its whole window is 370.
    RunFrames(30);
    EXPECT_FLOAT_EQ(turret.rotAverageX, 10.0f);
    EXPECT_FLOAT_EQ(turret.rotAverageY, 45.0f);  // clamped to the pitch limit
    // Yaw on the left and pitch on the right: the pitch is taken about the turret's own, already
    // turned axis. Swapping the two gives another direction.
    Quaternion expected =
        Quaternion::AngleAxis(10.0f, Vector3::Up()) * Quaternion::AngleAxis(45.0f, Vector3::Left());
    EXPECT_LT(Quaternion::Angle(turret.GetTransform().LocalRotation(), expected), 0.01f);
}

TEST_F(TurretTest, AShotFliesToTheWallItAimsAtAndLeavesItsSparksThere) {
    SceneObject* wall = StaticBox("Wall", {0.0f, 1.0f, 20.5f}, {10.0f, 4.0f, 1.0f});
    wall->SetTag("Wall");
    UserControl& turret = Turret();
    In().SetAxisValue("Mouse X", 0.0f);
    In().SetAxisValue("Mouse Y", 0.0f);
    Step();
    Click();
    Step();
    // The wall is 1 m thick and centred at 20.5, so the face towards the turret is at 20.
    EXPECT_NEAR(turret.targetPoint.z, 20.0f, 1e-3f);
    ASSERT_EQ(Bullets(), 1);
    game::LaserBullet* bullet = ActiveScene().FindObjectOfType<game::LaserBullet>();
    EXPECT_EQ(bullet->targetPos, turret.targetPoint);
    // Spawned at the nozzle; at most one frame's flight (2 m) since.
    Vector3 at = bullet->GetTransform().Position();
    EXPECT_NEAR(at.y, 1.0f, 1e-3f);
    EXPECT_GE(at.z, 1.0f - 1e-3f);
    EXPECT_LE(at.z, 3.0f + 1e-3f);
    // 19 m from the nozzle at 100 m a second takes about 0.2 s, so two seconds is ample.
    ASSERT_TRUE(RunUntil([&] { return Bullets() == 0; }, 2.0f));
    EXPECT_EQ(Logged().Count("Wall Hit"), 1);
    // The sparks are looked up among the wall's children, so they have to be parented to what was
    // hit.
    Transform* sparks = wall->GetTransform().Find("Sparks(Clone)");
    ASSERT_NE(sparks, nullptr);
    EXPECT_NEAR(sparks->Position().z, 20.0f, 0.3f);
    EXPECT_EQ(sparks->Rotation(), Quaternion::Identity());
}

TEST_F(TurretTest, ABulletWithNothingToHitIsGoneAtOnceOrAfterFiveSeconds) {
    // Nothing in sight and no earlier target: the bullet goes at once.
    UserControl& turret = Turret();
    Step();
    Click();
    Step();
    EXPECT_EQ(turret.targetPoint, Vector3::Zero());
    // The bullet exists for a moment even without a target; it gets one more step to remove
    // itself.
    Step();
    EXPECT_EQ(Bullets(), 0);

    // A target far off, never reached: five seconds, then gone; an untagged object gets no sparks.
    turret.targetPoint = {0.0f, 1.0f, 1000.0f};
    // The ray still meets nothing, so the target set by hand is kept and stands in for one from an
    // earlier shot.
    Click();
    Step(2);
    ASSERT_EQ(Bullets(), 1);
    // At 100 m a second the target is ten seconds away, so only the time limit can end this
    // bullet. The two drives look just before and just after five seconds.
    Drive(4.9f);
    EXPECT_EQ(Bullets(), 1);
    Drive(0.2f);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(Logged().Count("Wall Hit"), 0);
}
