/*
 * Loads the test ground scene with its registered content and works it the way a player would,
 * through input axes, a touch and button clicks, then reads back contact counts, speeds and camera
 * poses. Set-up finds the player's car and lets the scene run for a second, so each test starts
 * with vehicles that have settled on their wheels. An axis value stays in force until it is
 * changed, which is why the tests set it first, drive next and compare last. Contact counters go
 * on before the car sets off, because they can count just what happens after they are added.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "game/vehicles/EngineStart.h"
#include "game/vehicles/car.h"
#include "packages/vehicle/CarCameraRig.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;

class TestGroundSceneTest : public vehicle_test::VehicleFixture {
  protected:
    // Content has to be registered before the scene can be loaded by name, and a step has to pass
    // before the active scene is read. The closing second of driving has no input; it lets the
    // cars come to rest.
    void SetUp() override {
        content::RegisterContent(Rt());
        Rt().Scenes().LoadScene(content::kTestGroundSceneName);
        Step();
        ASSERT_EQ(ActiveScene().Name(), "TestGround");
        player = ActiveScene().Find("PlayerCar")->GetComponent<vehicle::CarController>();
        ASSERT_NE(player, nullptr);
        Drive(1.0f);
    }
    // By name, active or not.
    SceneObject* Named(const std::string& name) {
        SceneObject* found = nullptr;
        ActiveScene().ForEachObject([&](SceneObject& o) {
            // The first match in the scene's walk wins; later objects of the same name are passed
            // over.
            if (!found && o.Name() == name) found = &o;
        });
        return found;
    }
    template <class T>
    T* On(const char* name) {
        // Null can mean a missing object or a missing component. Tests that use the result at once
        // rely on the scene having both.
        SceneObject* o = Named(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    void Throttle(float v) { In().SetAxisValue(vehicle::kThrottleAxis, v); }

    vehicle::CarController* player = nullptr;
};

TEST_F(TestGroundSceneTest, TheGroundHoldsEveryPieceAndBothKindsOfVehicle) {
    for (const char* name : {"Ground", "Ramp", "GentleSlope", "WallBack", "WallBlock", "ParkingBay",
                             "Main Camera", "CameraRig", "Dashboard", "CarControls", "KeyboardCar"})
        ASSERT_NE(Named(name), nullptr) << name;
    auto* bay = On<Collider>("ParkingBay");
    ASSERT_NE(bay, nullptr);
    EXPECT_TRUE(bay->IsTrigger());
    // Measured as the angle from no rotation, so the check does not depend on the axis the slope
    // tilts about.
    EXPECT_NEAR(Quaternion::Angle(ActiveScene().Find("GentleSlope")->GetTransform().Rotation(),
                                  Quaternion::Identity()),
                5.0f, 0.01f);
    EXPECT_TRUE(ActiveScene().Find("PlayerCar")->CompareTag("Player"));
    EXPECT_NE(On<game::car>("KeyboardCar"), nullptr);
    EXPECT_EQ(On<vehicle::CarCameraRig>("CameraRig")->Target(), &player->GetObject());
    // The engine button has hidden the driving controls until it is pressed.
    EXPECT_FALSE(Named("CarControls")->ActiveSelf());
    // Both cars stand still on their wheels.
    EXPECT_LT(player->Speed(), 0.5f);
    // A warning or error logged while the scene loaded or settled fails here and prints its own
    // text.
    for (const auto& e : Logged().Entries()) EXPECT_EQ(e.level, LogLevel::Info) << e.message;
}

TEST_F(TestGroundSceneTest, DrivingThroughTheBayEntersItOnceAndLeavesItOnce) {
    auto* bayLog = ActiveScene().Find("ParkingBay")->AddComponent<vehicle_test::ContactCounter>();
    Throttle(0.5f);
    // 33 + 2 gives 35, and the run goes on past 36, so the last part has left the bay before the
    // exits are counted.
    float bayEnd = 33.0f + 2.0f;  // the bay's far edge plus half a car
    ASSERT_TRUE(RunUntil([&] { return Position(*player).z > bayEnd + 1.0f; }, 20.0f));
    // Each of the car's colliders: its body (tagged "Player") and every wheel.
    for (const char* part : {"PlayerCar", "WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        EXPECT_EQ(bayLog->Count("TriggerEnter", part), 1) << part;
        EXPECT_EQ(bayLog->Count("TriggerExit", part), 1) << part;
        EXPECT_GT(bayLog->Count("TriggerStay", part), 5) << part;
    }
}

TEST_F(TestGroundSceneTest, StayingInTheBayReportsStayEveryFixedStep) {
    auto* bayLog = ActiveScene().Find("ParkingBay")->AddComponent<vehicle_test::ContactCounter>();
    Throttle(0.3f);
    ASSERT_TRUE(RunUntil([&] { return Position(*player).z > 21.0f; }, 20.0f));
    // Full reverse throttle serves as the brake here. It is let go below 0.5, since holding it on
    // from there would drive the car backwards, perhaps out of the bay.
    Throttle(-1.0f);
    ASSERT_TRUE(RunUntil([&] { return player->Speed() < 0.5f; }, 10.0f));
    Throttle(0.0f);
    Drive(0.5f);
    // The counts below mean nothing if the car rolled through, so the test ends here and prints
    // where it stopped.
    ASSERT_EQ(bayLog->Count("TriggerExit", "PlayerCar"), 0)
        << "stopped outside the bay at z " << Position(*player).z;
    int before = bayLog->Count("TriggerStay", "PlayerCar");
    Step(50);
    // Exactly one Stay per step: with 120 counted before, 50 steps must give 170, even though the
    // car is hardly moving.
    EXPECT_EQ(bayLog->Count("TriggerStay", "PlayerCar"), before + 50);
    EXPECT_EQ(bayLog->Count("TriggerEnter", "PlayerCar"), 1);
}

TEST_F(TestGroundSceneTest, BackingIntoTheWallReportsOneEnterForTheWholeContact) {
    auto* wallLog = ActiveScene().Find("WallBack")->AddComponent<vehicle_test::ContactCounter>();
    // Close to the wall, so it meets it slowly and stays against it.
    Body(*player).SetPosition({4.0f, Position(*player).y, -11.0f});
    // The car was just moved by hand, keeping its height; this lets it settle before it starts to
    // back up.
    Drive(0.5f);
    Throttle(-0.4f);
    ASSERT_TRUE(RunUntil([&] { return wallLog->Count("CollisionEnter", "PlayerCar") > 0; }, 10.0f));
    // Pushing on against it for two seconds.
    Drive(2.0f);
    EXPECT_EQ(wallLog->Count("CollisionEnter", "PlayerCar"), 1);
    EXPECT_GT(wallLog->Count("CollisionStay", "PlayerCar"), 50);
    // No Exit means the contact was never broken, so the single Enter above covers the whole two
    // seconds.
    EXPECT_EQ(wallLog->Count("CollisionExit", "PlayerCar"), 0);
    EXPECT_LT(player->Speed(), 2.0f);
}

TEST_F(TestGroundSceneTest, TheEngineButtonShowsThePedalsAndTheGasPedalDrives) {
    On<Button>("EngineButton")->Click();
    // The controls are looked at a step after the click, once the press has had a frame to take
    // effect.
    Step();
    ASSERT_TRUE(Named("CarControls")->ActiveSelf());
    SceneObject* gas = Named("GasPedal");
    ASSERT_NE(gas, nullptr);
    // Being active itself is not enough: the pedal can be touched only if its parents are active
    // too.
    ASSERT_TRUE(gas->ActiveInHierarchy());
    // The pedal is touched where it is drawn: its laid-out rectangle, in the bottom-right corner.
    const Rect drawn = RectTransform::ScreenRectOf(*gas);
    const Vector2 screen = UiScreen::Of(Rt()).Size();
    EXPECT_EQ(gas->GetComponent<vehicle::HoldButton>()->ScreenRect(), drawn);
    // On a 1920 by 1080 screen this asks for x above 1440 and y below 270, with y counted upwards
    // from the bottom edge.
    EXPECT_GT(drawn.x, screen.x * 0.75f);
    EXPECT_LT(drawn.y, screen.y * 0.25f);
    // Touch 0 stays down through the whole drive; the same number has to be used to end it.
    In().TouchBegin(0, drawn.Center());
    Drive(3.0f);
    EXPECT_GT(player->ForwardSpeed(), 15.0f);
    EXPECT_EQ(On<vehicle::Dashboard>("Dashboard")->Vehicle(), player);
    In().TouchEnd(0, gas->GetComponent<vehicle::HoldButton>()->ScreenRect().Center());
    // The release reaches the throttle axis in this step. A pedal that left its last value behind
    // would keep the car driving.
    Step();
    EXPECT_FLOAT_EQ(In().GetAxis(vehicle::kThrottleAxis), 0.0f);
}

TEST_F(TestGroundSceneTest, TheSwitchButtonHandsTheControlsToTheKeyboardCarAndBack) {
    auto* keyboard = On<game::car>("KeyboardCar");
    auto* rig = On<vehicle::CarCameraRig>("CameraRig");
    On<Button>("SwitchVehicleButton")->Click();
    // No step runs between the click and these checks, so the handover has to be complete when the
    // click returns.
    EXPECT_FALSE(player->CanControl());
    EXPECT_TRUE(keyboard->controlled);
    EXPECT_EQ(rig->Target(), &keyboard->GetObject());
    Throttle(1.0f);
    Drive(3.0f);
    EXPECT_GT(keyboard->speed, 15.0f);
    // Both cars live in the same scene with the same throttle input, so a player car that still
    // listened would have moved off.
    EXPECT_LT(player->Speed(), 0.5f);
    On<Button>("SwitchVehicleButton")->Click();
    EXPECT_TRUE(player->CanControl());
    EXPECT_FALSE(keyboard->controlled);
    EXPECT_EQ(rig->Target(), &player->GetObject());
}

TEST_F(TestGroundSceneTest, TheMainCameraFollowsTheCarInEveryViewAndCamCyclesThem) {
    SceneObject* camera = Named("Main Camera");
    ASSERT_NE(camera, nullptr);
    // Only the camera the rig moves draws the world; a second one would paint over it from the origin.
    ASSERT_EQ(ActiveScene().FindObjectsOfType<Camera>().size(), 1u);
    auto* rig = On<vehicle::CarCameraRig>("CameraRig");
    Throttle(1.0f);
    // One click ends each pass, so the rig must start in mode 0 and move up by one each time. The
    // click of the last pass has to wrap round to the first view.
    for (int mode = 0; mode < vehicle::kCameraModeCount; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(static_cast<int>(rig->Mode()), mode);
        Drive(1.0f);
        const Vector3 car = player->GetTransform().Position();
        const Vector3 eye = camera->GetTransform().Position();
        // Proves that the car has left its starting place; otherwise a camera that never moved
        // could pass the distance check.
        EXPECT_GT(car.z, 1.0f);
        EXPECT_LT(Vector3::Distance(car, eye), 45.0f) << "camera left behind at " << eye.z << ", car at " << car.z;
        // The road ahead of the car is in front of the camera.
        const Vector3 ahead = player->GetTransform().TransformPoint(Vector3(0.0f, 0.0f, 5.0f));
        // A positive dot product puts the point within 90 degrees of the view direction. With the
        // eye 8 m behind the car and looking along its forward, the point 5 m ahead gives 13.
        EXPECT_GT(Vector3::Dot(camera->GetTransform().Forward(), ahead - eye), 0.0f);
        On<Button>("CameraButton")->Click();
    }
    EXPECT_EQ(rig->Mode(), vehicle::CameraMode::Chase);
}
