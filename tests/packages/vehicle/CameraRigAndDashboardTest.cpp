/*
 * Tests two followers of a car: the camera rig, which moves a camera object according to its view
 * mode, and the dashboard, which writes speed, gear and revs into UI components. Both are built
 * through Make, and the car and input come from the shared fixture. The placement and dashboard
 * tests drive a real car, stepping the simulation before reading the camera or the texts, because
 * both are updated from the car as time runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/CarCameraRig.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;
using namespace vehicle;

class CameraRigAndDashboardTest : public vehicle_test::VehicleFixture {
  protected:
    // Adds the component to a new object inside a BeginBuild/EndBuild pair, and returns it once
    // the pair is closed.
    template <class T>
    T* Make(const char* name) {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        T* t = ActiveScene().CreateObject(name)->AddComponent<T>();
        lifecycle.EndBuild();
        return t;
    }
};

TEST_F(CameraRigAndDashboardTest, ChangeCameraStepsThroughTheViewsAndACounterPastTheEndStartsAgain) {
    auto* rig = Make<CarCameraRig>("Rig");
    EXPECT_EQ(rig->Mode(), CameraMode::Chase);
    // counter before -> view after ChangeCamera
    struct Case {
        int counter;
        CameraMode next;
    };
    // ChangeCamera adds one and returns to Chase when the result is out of range. Counter 3
    // becomes 4, Cinematic, while 4 becomes 5, Chase. There is no wrapping by remainder: 10
    // becomes 11, which modulo 5 would be 1, not a return to the first view. A negative result
    // such as -3 + 1 = -2 also gives Chase.
    for (Case c : {Case{0, CameraMode::Interior}, Case{1, CameraMode::Hood}, Case{2, CameraMode::TopDown},
                   Case{3, CameraMode::Cinematic}, Case{4, CameraMode::Chase}, Case{10, CameraMode::Chase},
                   Case{-3, CameraMode::Chase}}) {
        rig->SetSwitchCount(c.counter);
        rig->ChangeCamera();
        EXPECT_EQ(rig->Mode(), c.next) << c.counter;
        // The counter is rewritten to match the view, so a bad value does not last beyond one
        // step.
        EXPECT_EQ(rig->SwitchCount(), static_cast<int>(c.next));
    }
    rig->SetMode(CameraMode::Cinematic);
    EXPECT_EQ(static_cast<int>(rig->Mode()), 4);
    // SetMode moves the counter too; otherwise the next ChangeCamera would continue from the old
    // view.
    EXPECT_EQ(rig->SwitchCount(), 4);
    rig->GetObject().SendMessage("ChangeCamera");
    EXPECT_EQ(rig->Mode(), CameraMode::Chase);
}

TEST_F(CameraRigAndDashboardTest, EachViewPlacesTheCameraAroundTheCar) {
    Ground();
    CarController& car = Car();
    auto* rig = Make<CarCameraRig>("Rig");
    SceneObject* camera = ActiveScene().CreateObject("Camera");
    rig->SetTarget(&car.GetObject());
    rig->SetCameraObject(camera);
    // Gives the car time to settle and the chase camera time to reach its place.
    Drive(0.5f);
    Transform& cam = camera->GetTransform();
    Vector3 carAt = Position(car);

    // Behind and above, looking at the car.
    EXPECT_NEAR(cam.Position().z, carAt.z - rig->Setup().chaseDistance, 0.3f);
    EXPECT_NEAR(cam.Position().y, carAt.y + rig->Setup().chaseHeight, 0.3f);
    // A dot product above 0.98 means the camera points within about 11 degrees of the car.
    EXPECT_GT(Vector3::Dot(cam.Forward(), (carAt - cam.Position()).Normalized()), 0.98f);

    rig->SetMode(CameraMode::Interior);
    // One step is enough: this view sits at its offset in the car's own space and turns with the
    // car, without easing in.
    Step();
    EXPECT_LT(
        Vector3::Distance(cam.Position(), car.GetTransform().TransformPoint(rig->Setup().interiorOffset)),
        0.05f);
    EXPECT_LT(Quaternion::Angle(cam.Rotation(), car.GetTransform().Rotation()), 0.5f);

    rig->SetMode(CameraMode::TopDown);
    Step();
    EXPECT_NEAR(cam.Position().y - Position(car).y, rig->Setup().topDownHeight, 0.05f);
    EXPECT_LT(Vector3::Angle(cam.Forward(), Vector3::Down()), 0.5f);

    // The cinematic view stands still while the car passes, then moves on ahead of it.
    rig->SetMode(CameraMode::Cinematic);
    In().SetAxisValue(kThrottleAxis, 1.0f);
    Step();
    // Taken after a step with the new mode, once the camera has chosen its place.
    Vector3 spot = cam.Position();
    Drive(2.0f);
    // Compared exactly, since even a slow drift would be wrong here; only the direction may follow
    // the car.
    EXPECT_EQ(cam.Position(), spot);
    EXPECT_GT(Vector3::Dot(cam.Forward(), (Position(car) - cam.Position()).Normalized()), 0.99f);
    // A jump of more than 1 m marks the choice of a new place. The car drives towards +z, so a
    // larger z lies ahead of it.
    ASSERT_TRUE(RunUntil([&] { return Vector3::Distance(cam.Position(), spot) > 1.0f; }, 15.0f));
    EXPECT_GT(cam.Position().z, Position(car).z);  // ahead again
}

TEST_F(CameraRigAndDashboardTest, TheDashboardShowsSpeedAndGear) {
    Ground();
    CarController& car = Car();
    auto* dash = Make<Dashboard>("Dashboard");
    auto* speed = ActiveScene().CreateObject("Speed")->AddComponent<Text>();
    auto* gear = ActiveScene().CreateObject("Gear")->AddComponent<Text>();
    auto* revs = ActiveScene().CreateObject("Revs")->AddComponent<Image>();
    dash->SetSpeedText(speed);
    dash->SetGearText(gear);
    dash->SetRevCounter(revs);
    Drive(0.5f);
    // Without a vehicle of its own it shows the one the player may control.
    EXPECT_EQ(dash->Vehicle(), &car);
    EXPECT_EQ(speed->GetText(), "0 km/h");
    EXPECT_EQ(gear->GetText(), "N");

    In().SetAxisValue(kThrottleAxis, 1.0f);
    Drive(3.0f);
    // Speed is rounded to the nearest whole number, not cut off: 41.6 would read "42 km/h".
    EXPECT_EQ(speed->GetText(), std::to_string(static_cast<int>(std::lround(car.Speed()))) + " km/h");
    EXPECT_EQ(gear->GetText(), std::to_string(car.Gear()));
    // The fill is the share of the highest revs, so 3500 of 7000 would be 0.5.
    EXPECT_NEAR(revs->FillAmount(), car.EngineRpm() / car.Setup().maxRpm, 1e-4f);
    // Rules out a pass with both sides at zero.
    EXPECT_GT(revs->FillAmount(), 0.1f);

    // A selection shows its letter in place of the gear number.
    car.SetSelection(DriveSelection::Reverse);
    Drive(0.1f);
    EXPECT_EQ(gear->GetText(), "R");
    car.SetSelection(DriveSelection::Park);
    Drive(0.1f);
    EXPECT_EQ(gear->GetText(), "P");

    // Out of the car: no vehicle to show, the texts stay as they were.
    car.SetCanControl(false);
    Drive(0.1f);
    EXPECT_EQ(dash->Vehicle(), nullptr);
    EXPECT_EQ(gear->GetText(), "P");
    // A vehicle set explicitly is kept even though the player may not control it.
    dash->SetVehicle(&car);
    EXPECT_EQ(dash->Vehicle(), &car);
}
