/*
 * Checks the keyboard-driven car on flat ground: start-up, drive and drag, reverse, the hand brake
 * with its lights, camera rigs and loss of control. The fixture assembles the car from the
 * package's chassis and wires its wheels, lights and views by hand; tests add the ground, and
 * mostly a main camera, before building it. Each test then sets axes or keys, or gives the body a
 * speed directly, runs steps and reads the car's public fields and wheel colliders. Speeds are in
 * km/h in the car and in m/s on the body, so comparisons between them go through 3.6.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/vehicles/VehicleTypes.h"
#include "game/vehicles/car.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;

class CarTest : public vehicle_test::VehicleFixture {
  protected:
    CarTest() { game::RegisterVehicleTypes(Rt().Types()); }

    // The keyboard car as the game's scenes build it: the package's chassis without its controller.
    game::car& KeyboardCar(int camRigs = 2) {
        // Everything is wired between BeginBuild and EndBuild, because the car takes its centre of
        // mass, light colour and first view from these fields when it starts.
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        SceneObject* root = ActiveScene().CreateObject("KeyboardCar");
        root->GetTransform().SetPosition({0.0f, 0.85f, 0.0f});
        vehicle::ChassisParts parts = vehicle::BuildChassis(*root, vehicle::ChassisSpec{});
        auto* c = root->AddComponent<game::car>();
        // The chassis lists its wheels front left, front right, rear left, rear right, and the
        // models in the same order. A mix-up would put the drive on the wrong axle.
        c->WheelFrontLeft = parts.wheels[0];
        c->WheelFrontRight = parts.wheels[1];
        c->WheelRearLeft = parts.wheels[2];
        c->WheelRearRight = parts.wheels[3];
        c->wheelFL = parts.wheelModels[0];
        c->wheelFR = parts.wheelModels[1];
        c->wheelRL = parts.wheelModels[2];
        c->wheelRR = parts.wheelModels[3];
        SceneObject* mass = ActiveScene().CreateObject("CenterOfMass", &root->GetTransform());
        mass->GetTransform().SetLocalPosition({0.0f, -0.4f, 0.2f});
        c->centerOfMass = mass;
        SceneObject* wheel = ActiveScene().CreateObject("SteeringWheel", &root->GetTransform());
        wheel->GetTransform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
        c->steerWheel = wheel;
        // Each light gets a material of its own with a different alpha, so a car that updated just
        // one of them would be caught when both are compared.
        for (float tint : {0.3f, 0.9f}) {
            SceneObject* light =
                Primitives::Create(ActiveScene(), PrimitiveType::Cube, "BackLight", &root->GetTransform());
            auto material = std::make_shared<Material>();
            material->SetColor("_TintColor", {1.0f, 0.1f, 0.0f, tint});
            light->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
            c->backLights.push_back(light);
        }
        c->hands = ActiveScene().CreateObject("Hands", &root->GetTransform());
        for (int k = 0; k < camRigs; ++k) {
            SceneObject* view = ActiveScene().CreateObject("View" + std::to_string(k), &root->GetTransform());
            // The views lie 0.2 m apart, so the camera test can tell which one the main camera
            // follows.
            view->GetTransform().SetLocalPosition({-0.3f, 0.7f, 0.2f * static_cast<float>(k)});
            c->cams.push_back(view);
        }
        lifecycle.EndBuild();
        return *c;
    }

    // Kept apart from the car, because one test needs a scene without it. The tag is what makes it
    // the main camera.
    SceneObject* MainCamera() {
        SceneObject* o = ActiveScene().CreateObject("Main Camera");
        o->SetTag(Camera::kMainCameraTag);
        o->AddComponent<Camera>();
        return o;
    }

    void Vertical(float v) { In().SetAxisValue("Vertical", v); }
    static float TintAlpha(const Ref<SceneObject>& light) {
        return light->GetComponent<MeshRenderer>()->SharedMaterial()->GetColor("_TintColor").a;
    }
    // 36 km/h becomes 10 m/s. The speed follows the car's forward, so a negative value rolls it
    // backwards.
    static void MoveAt(game::car& c, float kmh) {
        Body(c).SetVelocity(c.GetTransform().Forward() * (kmh / 3.6f));
    }
};

TEST_F(CarTest, StartingTakesTheCentreOfMassTheBrakeLightColourAndTheFirstCameraRig) {
    Ground();
    MainCamera();
    game::car& c = KeyboardCar(3);
    Step();
    EXPECT_EQ(Body(c).CenterOfMass(), Vector3(0.0f, -0.4f, 0.2f));
    EXPECT_FLOAT_EQ(c.color.r, 1.0f);
    EXPECT_FLOAT_EQ(c.color.g, 0.1f);
    // The steering wheel's resting tilt is remembered at the start.
    EXPECT_EQ(c.rot, Quaternion::Euler(20.0f, 0.0f, 0.0f));
    EXPECT_FALSE(c.hands->ActiveSelf());
    EXPECT_TRUE(c.cams[0]->ActiveSelf());
    EXPECT_FALSE(c.cams[1]->ActiveSelf());
    EXPECT_FALSE(c.cams[2]->ActiveSelf());
    // Every physics step the wheel meshes take their colliders' poses.
    Vector3 pose;
    Quaternion spin;
    // The pose is read before the step and the mesh after it. The car is almost still, so 1 cm
    // covers what it moves in between.
    c.WheelRearLeft->GetWorldPose(pose, spin);
    Step();
    EXPECT_LT(Vector3::Distance(c.wheelRL->GetTransform().Position(), pose), 0.01f);
}

TEST_F(CarTest, FullThrottleOnFlatGroundSettlesAtAboutSeventyKmhAndStaysThere) {
    Ground();
    MainCamera();
    game::car& c = KeyboardCar();
    Drive(1.0f);
    Vertical(1.0f);
    Drive(25.0f);
    float settled = c.speed;
    // The tests' top speed is where drag, which grows with the square of the speed, has eaten up
    // the drive; doubling the speed takes four times the torque.
    EXPECT_NEAR(settled, 70.7f, 1.5f);
    // Drag cancels the throttle there.
    EXPECT_FLOAT_EQ(c.Fdrag, c.Cdrag * c.speed * c.speed);
    // The torque left over is drive minus drag, so it has to be close to nothing at the settled
    // speed.
    EXPECT_NEAR(c.torque, 0.0f, 60.0f);
    Drive(5.0f);
    // Five more seconds rule out a car that was merely passing through this speed.
    EXPECT_NEAR(c.speed, settled, 0.5f);
    EXPECT_LT(std::fabs(Position(c).x), 1.0f);
    EXPECT_FALSE(c.braked);
}

TEST_F(CarTest, LosingControlAtSpeedTakesTheMotorTorqueOffAndTheCarCoastsDown) {
    Ground();
    MainCamera();
    game::car& c = KeyboardCar();
    Drive(1.0f);
    Vertical(1.0f);
    ASSERT_TRUE(RunUntil([&] { return c.speed >= 30.0f; }, 10.0f));
    // Released with the pedal still down, as when the player gets out or switches cars.
    c.controlled = false;
    // One step is enough for the torque to go, although the throttle axis is still at 1.
    Step();
    EXPECT_EQ(c.torque, 0.0f);
    for (WheelCollider* w : {c.WheelFrontLeft.Get(), c.WheelFrontRight.Get(), c.WheelRearLeft.Get(),
                             c.WheelRearRight.Get()})
        EXPECT_EQ(w->MotorTorque(), 0.0f);
    // Tyres spinning from the launch still hand their speed to the road; after that the car
    // only slows, and it never comes near its top speed.
    float fastest = 0.0f;
    for (int k = 0; k < 20; ++k) {
        Drive(1.0f);
        // Taken from the body, because the car's own speed field stops being updated once it is
        // not controlled.
        fastest = std::max(fastest, Body(c).Velocity().Magnitude() * 3.6f);
    }
    float after = Body(c).Velocity().Magnitude() * 3.6f;
    // Well under the 70 or so it reaches under power, so some drive left on would show up here.
    EXPECT_LT(fastest, 60.0f);
    EXPECT_LT(after, fastest - 3.0f);
    for (WheelCollider* w : {c.WheelRearLeft.Get(), c.WheelRearRight.Get()}) EXPECT_EQ(w->MotorTorque(), 0.0f);
    // Taking control back drives again.
    c.controlled = true;
    // The pedal was never released, so handing control back is all it takes.
    Drive(2.0f);
    EXPECT_GT(c.WheelRearLeft->MotorTorque(), 0.0f);
}

TEST_F(CarTest, ReverseGivesNoDriveAboveTwentyKmhAndDragAlwaysWorksAgainstTheRoll) {
    Ground();
    MainCamera();
    game::car& c = KeyboardCar();
    Drive(1.0f);
    Vertical(-1.0f);
    struct Case {
        float kmh;     // along the car's forward; negative rolls backwards
        float torque;  // as a multiple of maxTorque, before drag
        float dragSign;
    };
    // speed -> drive torque: none above 20 km/h, full reverse below; drag opposes the roll
    for (Case k : {Case{40.0f, 0.0f, -1.0f}, Case{-30.0f, 0.0f, 1.0f}, Case{-10.0f, -1.0f, 1.0f},
                   Case{15.0f, -1.0f, -1.0f}}) {
        // The speed is set right before the step, so the torque is worked out from the row's value
        // and not from what the previous row left behind.
        MoveAt(c, k.kmh);
        Step();
        EXPECT_NEAR(c.torque, k.torque * c.maxTorque + k.dragSign * c.Fdrag, 1e-3f) << k.kmh;
        EXPECT_NEAR(c.WheelRearLeft->MotorTorque(), c.torque, 1e-3f);
        EXPECT_EQ(c.WheelFrontLeft->MotorTorque(), 0.0f);  // rear-wheel drive
    }
    // From a standstill it backs up to about 20 km/h and no faster.
    MoveAt(c, 0.0f);
    Drive(10.0f);
    // The car's speed has no sign: backing up at 20 km/h reads as 20, so the direction has to be
    // taken from the body.
    EXPECT_LT(Vector3::Dot(Body(c).Velocity(), c.GetTransform().Forward()), 0.0f);
    EXPECT_NEAR(c.speed, 20.0f, 2.0f);
}

TEST_F(CarTest, TheHandBrakeHoldsBelowOneKmhWithTheBrakeLightsBright) {
    Ground();
    MainCamera();
    game::car& c = KeyboardCar();
    Drive(1.0f);
    struct Case {
        float kmh;
        float vertical;
        bool jump;
        bool braked;
    };
    // speed, throttle, hand brake button -> holds
    for (Case k :
         {Case{0.9f, 0.0f, false, true}, Case{1.0f, 0.0f, false, false}, Case{0.0f, 0.0f, false, true},
          Case{0.5f, 0.5f, false, false}, Case{30.0f, 1.0f, true, true}, Case{30.0f, 0.0f, false, false}}) {
        SCOPED_TRACE(k.kmh);
        Vertical(k.vertical);
        In().SetVirtualButton("Jump", k.jump);
        Step();  // the button comes down with this frame
        // Set after the button's own step, which would otherwise have changed the speed before it
        // is tested.
        MoveAt(c, k.kmh);
        Step();
        EXPECT_EQ(c.braked, k.braked);
        // Held lights glow at full alpha and released ones at half, whatever alpha their materials
        // began with.
        EXPECT_FLOAT_EQ(c.color.a, k.braked ? 1.0f : 0.5f);
        for (const auto& light : c.backLights) EXPECT_FLOAT_EQ(TintAlpha(light), c.color.a);
        EXPECT_EQ(c.WheelRearRight->BrakeTorque(), k.braked ? c.maxBrakeTorque : 0.0f);
        // In rear-wheel drive the front wheels are left unbraked as well as undriven.
        EXPECT_EQ(c.WheelFrontRight->BrakeTorque(), 0.0f);
    }
    // Held with full throttle, the rear wheels get no drive during the physics steps.
    Vertical(1.0f);
    In().SetVirtualButton("Jump", true);
    MoveAt(c, 30.0f);
    Drive(1.0f);
    EXPECT_TRUE(c.braked);
    // Starting from 30 with the throttle fully down, it has to lose speed, so the brake wins over
    // the pedal.
    EXPECT_LT(c.speed, 25.0f);
    // Left alone it holds where it stopped.
    In().SetVirtualButton("Jump", false);
    Vertical(0.0f);
    MoveAt(c, 0.0f);
    Step(2);
    Vector3 held = Position(c);
    for (int k = 0; k < 250; ++k) {
        // Woken before each step, since a sleeping body would stand still whether or not the brake
        // held it.
        Body(c).WakeUp();
        Step();
    }
    EXPECT_TRUE(c.braked);
    EXPECT_LT(Vector3::Distance(Position(c), held), 0.05f);
}

TEST_F(CarTest, FourWheelDriveDrivesAndBrakesTheFrontWheelsToo) {
    Ground();
    MainCamera();
    game::car& c = KeyboardCar();
    c.fourWheelDrive = true;
    Drive(1.0f);
    EXPECT_EQ(c.WheelFrontLeft->BrakeTorque(), c.maxBrakeTorque);  // holding at rest
    // Throttle releases the hold that was just checked, so the front wheels go from braked to
    // driven.
    Vertical(1.0f);
    Drive(1.0f);
    EXPECT_GT(c.WheelFrontLeft->MotorTorque(), 0.0f);
    EXPECT_EQ(c.WheelFrontLeft->MotorTorque(), c.WheelRearLeft->MotorTorque());
}

TEST_F(CarTest, TheCKeyCyclesTheCameraRigsWithTheHandsShownOnlyInTheSecond) {
    Ground();
    SceneObject* main = MainCamera();
    game::car& c = KeyboardCar(3);
    Step();
    // Both key events arrive before the first step; the second step gives the change time to show.
    auto pressC = [&] {
        In().PressKey(KeyCode::C);
        In().ReleaseKey(KeyCode::C);
        Step(2);
    };
    // rig index after each press, wrapping at the end
    for (int expected : {1, 2, 0, 1}) {
        pressC();
        EXPECT_EQ(c.i, expected);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(c.cams[k]->ActiveSelf(), k == expected);
        EXPECT_EQ(c.hands->ActiveSelf(), expected == 1);
    }
    // The interior view: the main camera sits where rig 1 is, every frame.
    Vertical(1.0f);
    Drive(1.0f);
    // Compared after a second of driving, so a camera placed there just once would have been left
    // behind.
    EXPECT_LT(Vector3::Distance(main->GetTransform().Position(), c.cams[1]->GetTransform().Position()),
              1e-3f);

    // Not controlled: no switching, no speed.
    c.controlled = false;
    // The view from before stays selected, since the key is ignored without control.
    pressC();
    EXPECT_EQ(c.i, 1);
    float frozen = c.speed;
    Step(5);
    // The car may still be rolling; it is the reading that stands still.
    EXPECT_EQ(c.speed, frozen);
}

TEST_F(CarTest, ASingleRigStaysActiveAndTheHandsNeverShow) {
    Ground();
    MainCamera();
    game::car& c = KeyboardCar(1);
    Step();
    // With one rig the next one is the same again. Switching it off as the old view must not leave
    // it off as the new one.
    for (int k = 0; k < 3; ++k) {
        In().PressKey(KeyCode::C);
        In().ReleaseKey(KeyCode::C);
        Step(2);
        EXPECT_EQ(c.i, 0);
        EXPECT_TRUE(c.cams[0]->ActiveSelf());
        EXPECT_FALSE(c.hands->ActiveSelf());
    }
}

TEST_F(CarTest, WithoutAMainCameraItSaysSoEveryFrameAndStillDrives) {
    Ground();
    game::car& c = KeyboardCar();
    Vertical(1.0f);
    Step(100);
    // 100 steps give 100 messages: the warning is repeated each frame and does not stop the
    // driving code.
    EXPECT_EQ(Logged().Count("please add a camera to the scene with tag 'MainCamera' "), 100);
    EXPECT_GT(c.speed, 10.0f);
}
