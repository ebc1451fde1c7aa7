/*
 * Checks wheel suspension, grip, drive and contact events on a plain box body with four wheels.
 * Rig builds the car and appends its wheels to a shared list, which the tests index to brake,
 * drive or steer them. Most tests let the rig settle for some steps before measuring, so the drop
 * onto the springs is not mistaken for drift. Where stillness or rolling is measured over a long
 * run, the body is woken before each step so that sleeping cannot hide motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

// A 1200 kg box with four wheels at its corners, no vehicle logic: the wheels alone carry it.
class WheelColliderTest : public physics_test::PhysicsFixture {
  protected:
    SceneObject* Rig(const Vector3& position, const Quaternion& rotation = Quaternion::Identity()) {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        SceneObject* car = ActiveScene().CreateObject("Car");
        car->GetTransform().SetPositionAndRotation(position, rotation);
        car->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4.0f});
        car->AddComponent<Rigidbody>()->SetMass(1200.0f);
        const char* names[] = {"FL", "FR", "RL", "RR"};
        for (int i = 0; i < 4; ++i) {
            SceneObject* w = ActiveScene().CreateObject(names[i], &car->GetTransform());
            // Even indices go left and odd ones right, the first two at the front. Tests rely on
            // this order: 0 and 1 steer, 2 and 3 drive.
            w->GetTransform().SetLocalPosition({i % 2 ? 0.8f : -0.8f, -0.3f, i < 2 ? 1.4f : -1.4f});
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->SetRadius(0.35f);
            wheel->SetSuspensionDistance(0.3f);
            // Appended, never cleared here: the k-th rig built owns wheels 4k to 4k + 3, unless
            // the test clears the list first.
            wheels.push_back(wheel);
        }
        lifecycle.EndBuild();
        return car;
    }
    // Not owned; the pointers are of no use once their rig is destroyed.
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, ARigAtRestOnFlatGroundNeitherDriftsNorJitters) {
    Ground();
    SceneObject* car = Rig({0.0f, 0.9f, 0.0f});
    Vector3 start = car->GetTransform().Position();
    Step(100);
    for (WheelCollider* w : wheels) {
        EXPECT_TRUE(w->IsGrounded());
        // Four evenly placed wheels share 1200 kg, so each carries 300 kg and presses with about
        // 2943 N.
        EXPECT_NEAR(w->SprungMass(), 300.0f, 1.0f);
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 300.0f * 9.81f, 30.0f);
        EXPECT_EQ(hit.collider->GetObject().Name(), "Ground");
    }
    // The springs settle at their target: half the 0.3 m travel.
    float restHeight = 0.35f + 0.15f + 0.3f;
    // The sum is wheel radius 0.35, half the travel 0.15, and the 0.3 by which the mounts sit
    // below the body's origin: 0.8.
    EXPECT_NEAR(car->GetTransform().Position().y, restHeight, 0.01f);

    // Kept awake, so the tyres and springs hold it still rather than Bullet's sleeping.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 400; ++i) {
        Body(car).WakeUp();
        Step();
        float y = car->GetTransform().Position().y;
        // The range over all 400 steps is kept, since an oscillation could begin and end at the
        // same height.
        low = std::min(low, y);
        high = std::max(high, y);
    }
    Vector3 end = car->GetTransform().Position();
    // Height is left out, because the rig was placed at 0.9 and is meant to sink to 0.8.
    EXPECT_LT(Vector3::Distance(Vector3(end.x, 0.0f, end.z), Vector3(start.x, 0.0f, start.z)), 0.01f);
    EXPECT_LT(high - low, 0.0005f);
    EXPECT_LT(Quaternion::Angle(car->GetTransform().Rotation(), Quaternion::Identity()), 0.2f);

    Vector3 pose;
    Quaternion spin;
    wheels[0]->GetWorldPose(pose, spin);
    // From the body at 0.8, less 0.3 to the mount and 0.15 of spring, the wheel centre comes to
    // 0.35.
    EXPECT_NEAR(pose.y, 0.35f, 0.01f);  // the wheel centre sits one radius above the ground
}

// The suspension ray meets every kind of ground alike: boxes (tested exactly), a turned box, a
// triangle mesh (Bullet's own cast), and ground the wheel mounts start inside of.
TEST_F(WheelColliderTest, TheSuspensionFindsBoxesTurnedBoxesMeshesAndGroundItStartsIn) {
    Quaternion turned = Quaternion::AngleAxis(30.0f, Vector3::Up());
    struct Case {
        const char* what;
        // Patches are 20 wide and 30 apart, so even the turned one, whose corners reach about 14
        // from its centre, stays clear of its neighbours.
        float x;           // each case on its own patch of ground
        // At 0.2 the mounts are at 0.2 - 0.3 = -0.1, already below the ground's top at 0.
        float startY;      // of the rig; 0.9 is about the rest height
        bool mesh;         // the patch is a triangle mesh instead of a box
        Quaternion patch;  // the box patch's turn about the vertical
    };
    const Case cases[] = {
        {"box tile -> rests at the spring target", 0.0f, 0.9f, false, Quaternion::Identity()},
        {"box turned about the vertical -> the same", 30.0f, 0.9f, false, turned},
        {"triangle mesh floor -> the same", 60.0f, 0.9f, true, Quaternion::Identity()},
        {"mounts start inside the box -> pushed back up", 90.0f, 0.2f, false, Quaternion::Identity()},
    };
    std::vector<SceneObject*> rigs;
    for (const Case& c : cases) {
        if (c.mesh) {
            auto& lifecycle = Rt().GetLifecycle();
            lifecycle.BeginBuild();
            SceneObject* floor = ActiveScene().CreateObject("Ground");
            floor->GetTransform().SetPosition({c.x, 0.0f, 0.0f});
            // Both triangles are wound the same way, with edge products pointing up: for 0, 2, 1
            // that is (20, 0, 20) x (20, 0, 0) = (0, 400, 0).
            floor->AddComponent<MeshCollider>()->SetMesh(
                {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
            lifecycle.EndBuild();
        } else {
            Box("Ground", {c.x, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, 0.0f, false, c.patch);
        }
        rigs.push_back(Rig({c.x, c.startY, 0.0f}));
    }
    Step(150);
    float restHeight = 0.35f + 0.15f + 0.3f;
    for (size_t k = 0; k < rigs.size(); ++k) {
        SCOPED_TRACE(cases[k].what);
        EXPECT_NEAR(rigs[k]->GetTransform().Position().y, restHeight, 0.01f);
        EXPECT_LT(Quaternion::Angle(rigs[k]->GetTransform().Rotation(), Quaternion::Identity()), 0.5f);
        // Rig appends four wheels at a time in case order, so case 2 owns wheels 8 to 11.
        for (size_t w = 4 * k; w < 4 * k + 4; ++w) {
            WheelHit hit;
            ASSERT_TRUE(wheels[w]->GetGroundHit(hit));
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
            EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
            EXPECT_EQ(hit.collider->GetObject().Name(), "Ground");
        }
    }
}

TEST_F(WheelColliderTest, BrakesHoldARigOnAFiveDegreeSlopeAndFreeWheelsRollDown) {
    Quaternion tilt = Quaternion::AngleAxis(5.0f, Vector3::Right());  // downhill toward +z
    // The centre is shifted half the thickness along the tilted normal, so the top face passes
    // through the world origin. The rig is placed 0.85 along the same normal, just above its rest
    // height.
    Box("Slope", tilt * Vector3(0.0f, -0.5f, 0.0f), {40.0f, 1.0f, 80.0f}, 0.0f, false, tilt);
    for (bool braked : {true, false}) {
        // The previous rig's wheels were destroyed with it, so their pointers must go before Rig
        // adds new ones.
        wheels.clear();
        SceneObject* car = Rig(tilt * Vector3(0.0f, 0.85f, 0.0f), tilt);
        for (WheelCollider* w : wheels) w->SetBrakeTorque(braked ? 1500.0f : 0.0f);
        Step(25);
        // Taken after half a second, so settling on the springs does not count as movement.
        Vector3 settled = car->GetTransform().Position();
        for (int i = 0; i < 500; ++i) {  // ten seconds, kept awake
            Body(car).WakeUp();
            Step();
        }
        float moved = Vector3::Distance(car->GetTransform().Position(), settled);
        if (braked) {
            EXPECT_LT(moved, 0.05f);
            for (WheelCollider* w : wheels) EXPECT_NEAR(w->Rpm(), 0.0f, 1e-3f);
        } else {
            EXPECT_GT(moved, 2.0f);
            EXPECT_GT(car->GetTransform().Position().z, settled.z);
            EXPECT_GT(wheels[0]->Rpm(), 10.0f);  // rolling forward
        }
        Rt().Destroy(car);
        Step();
    }
}

TEST_F(WheelColliderTest, MotorTorqueDrivesTheRigForwardAndSteeringTurnsIt) {
    Ground();
    // Starts well back on the 40-long ground to leave room for driving toward +z.
    SceneObject* car = Rig({0.0f, 0.85f, -15.0f});
    Step(25);
    // The rear pair. The torque stays set, so the car is still being driven while it steers below.
    for (int i = 2; i < 4; ++i) wheels[i]->SetMotorTorque(400.0f);
    Step(100);
    Vector3 p = car->GetTransform().Position();
    EXPECT_GT(p.z, -15.0f + 3.0f);
    // Equal torque on both sides must not pull the car sideways.
    EXPECT_LT(std::fabs(p.x), 0.1f);
    EXPECT_GT(Body(car).Velocity().z, 2.0f);
    EXPECT_GT(wheels[2]->Rpm(), 0.0f);
    WheelHit hit;
    ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
    EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-3f);

    // Steering right turns the heading right (a positive yaw).
    wheels[0]->SetSteerAngle(20.0f);
    wheels[1]->SetSteerAngle(20.0f);
    Step(50);
    // Measured about the up axis from the starting direction, so a right turn comes out positive.
    float heading = Vector3::SignedAngle(Vector3::Forward(), car->GetTransform().Forward(), Vector3::Up());
    EXPECT_GT(heading, 10.0f);
    EXPECT_GT(car->GetTransform().Position().x, 0.2f);
}

TEST_F(WheelColliderTest, TheGroundHearsTheWheelsAndTheCarHearsTheGround) {
    SceneObject* ground = Ground();
    physics_test::ContactLog* groundLog = Listen(*ground, "Ground");
    SceneObject* car = Rig({0.0f, 0.9f, 0.0f});
    physics_test::ContactLog* carLog = Listen(*car, "Car");
    Step(20);
    // The chassis underside rests about 0.5 above the ground, so it adds no contact of its own to
    // the four.
    EXPECT_EQ(groundLog->Count("CollisionEnter"), 4);  // one per wheel
    EXPECT_TRUE(groundLog->lastCollision.otherIsWheel);
    EXPECT_EQ(groundLog->lastCollision.rigidbody.Get(), &Body(car));
    EXPECT_EQ(carLog->Count("CollisionEnter"), 4);
    // Each side is told about the other: the ground sees a wheel, the car sees something that is
    // not one, and its own wheel appears as thisCollider.
    EXPECT_FALSE(carLog->lastCollision.otherIsWheel);
    ASSERT_FALSE(carLog->lastCollision.contacts.empty());
    EXPECT_TRUE(carLog->lastCollision.contacts[0].thisCollider.Get()->IsWheel());
    // Lifted off the ground, every wheel leaves it.
    car->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    // At y = 5 the mounts are at 4.7, far beyond the 0.65 of spring travel plus radius, so a
    // single step must end all four contacts.
    Step();
    EXPECT_EQ(groundLog->Count("CollisionExit"), 4);
}

TEST_F(WheelColliderTest, WheelsEnterTriggers) {
    Ground();
    // Covers z from 0.9 to 1.9, around the front wheels at 1.4 and far from the rear ones at -1.4.
    SceneObject* zone = Box("ParkingBay", {0.0f, 0.25f, 1.4f}, {4.0f, 0.5f, 1.0f}, 0.0f, true);
    physics_test::ContactLog* log = Listen(*zone, "Bay");
    Rig({0.0f, 0.85f, 0.0f});
    Step(10);
    // The name reported is that of the wheel's own child object, not of the car that carries it.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Bay TriggerEnter FL"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Bay TriggerEnter FR"), journal.end());
    // With both names found above, a count of 2 also rules out the rear wheels and the chassis.
    EXPECT_EQ(log->Count("TriggerEnter"), 2);  // the front pair only
}
