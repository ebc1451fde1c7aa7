/*
 * Feeds touches, mouse, keys and tilt readings into the runtime's shared Input and checks the
 * axes, buttons and car motion that come out. Most tests choose a controller kind in
 * MobileControlSettings, build a panel of controls and step frames between an input and its check,
 * so that the panel can pass the change on. The gear lever test needs no panel: it works the lever
 * directly and reads the car's selection.
 */
#include <gtest/gtest.h>

#include <functional>

#include "packages/vehicle/GearLever.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/JoystickControl.h"
#include "packages/vehicle/MobileControlSettings.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/TiltSteering.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;
using namespace vehicle;

// The fixture starts a new runtime with an empty in-memory store for each test, so a controller
// kind chosen in one test does not carry over to the next.
class MobileControlsTest : public vehicle_test::VehicleFixture {
  protected:
    struct Panel {
        SceneObject* root = nullptr;
        HoldButton* gas = nullptr;
        HoldButton* brake = nullptr;
        HoldButton* handBrake = nullptr;
        HoldButton* left = nullptr;
        HoldButton* right = nullptr;
        SteeringWheelControl* wheel = nullptr;
        JoystickControl* joystick = nullptr;
        TiltSteering* tilt = nullptr;
    };

    // Each control gets an object of its own under the parent, so the panel can show or hide it
    // alone. A rect is x, y, width, height with y growing upwards.
    template <class T>
    T* Control(SceneObject& parent, const char* name, const Rect& rect) {
        T* c = ActiveScene().CreateObject(name, &parent.GetTransform())->AddComponent<T>();
        c->SetScreenRect(rect);
        return c;
    }

    // The layout is handed over before EndBuild, so the components wake together with it already
    // set. Left, Right, Wheel and Joystick overlap in one corner, which works only because the
    // panel shows one steering control at a time.
    Panel MakePanel() {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        Panel p;
        p.root = ActiveScene().CreateObject("CarControls");
        p.gas = Control<HoldButton>(*p.root, "Gas", {1100, 0, 100, 100});
        p.brake = Control<HoldButton>(*p.root, "Brake", {1000, 0, 100, 100});
        p.handBrake = Control<HoldButton>(*p.root, "HandBrake", {1000, 100, 100, 50});
        p.left = Control<HoldButton>(*p.root, "Left", {0, 0, 100, 100});
        p.right = Control<HoldButton>(*p.root, "Right", {100, 0, 100, 100});
        p.wheel = Control<SteeringWheelControl>(*p.root, "Wheel", {0, 0, 200, 200});
        p.joystick = Control<JoystickControl>(*p.root, "Joystick", {0, 0, 200, 200});
        // Tilt has no area on the screen and sits on the root itself, so it is switched as a
        // component and not by hiding an object.
        p.tilt = p.root->AddComponent<TiltSteering>();
        MobileControlsLayout layout;
        layout.gas = p.gas;
        layout.brake = p.brake;
        layout.handBrake = p.handBrake;
        layout.left = p.left;
        layout.right = p.right;
        layout.wheel = p.wheel;
        layout.joystick = p.joystick;
        layout.tilt = p.tilt;
        p.root->AddComponent<MobileControls>()->SetLayout(layout);
        lifecycle.EndBuild();
        return p;
    }

    MobileControlSettings& Settings() { return Rt().Process<MobileControlSettings>(); }
    float Throttle() { return In().GetAxis(kThrottleAxis); }
    float SteerAxis() { return In().GetAxis(kSteerAxis); }
};

// A flag or the matching kind is enough to choose tilt or the wheel, and tilt wins when both are
// asked for, as in the case true, true, SteeringWheel. Each case sets all three values, so nothing
// is left over from the one before.
TEST_F(MobileControlsTest, TheSettingsPickTheSteeringSourceAndRefuseUnknownKinds) {
    MobileControlSettings& s = Settings();
    EXPECT_EQ(s.Kind(), ControllerKind::TouchButtons);  // the package's launch settings
    EXPECT_FALSE(s.TiltSteering());
    EXPECT_FALSE(s.SteeringWheel());
    struct Case {
        bool tilt, wheel;
        ControllerKind kind;
        SteeringSource source;
    };
    // tilt, on-screen wheel, kind -> steering
    for (Case c : {Case{false, false, ControllerKind::TouchButtons, SteeringSource::Buttons},
                   Case{true, false, ControllerKind::TouchButtons, SteeringSource::Tilt},
                   Case{false, false, ControllerKind::Gyro, SteeringSource::Tilt},
                   Case{false, true, ControllerKind::TouchButtons, SteeringSource::Wheel},
                   Case{false, false, ControllerKind::SteeringWheel, SteeringSource::Wheel},
                   Case{true, true, ControllerKind::SteeringWheel, SteeringSource::Tilt},
                   Case{false, false, ControllerKind::Joystick, SteeringSource::Joystick}}) {
        s.SetTiltSteering(c.tilt);
        s.SetSteeringWheel(c.wheel);
        s.SetKind(c.kind);
        EXPECT_EQ(s.Steering(), c.source) << c.tilt << c.wheel << static_cast<int>(c.kind);
    }
    // The loop ended on Joystick, so setting it again is a repeat and must not move the revision.
    uint64_t revision = s.Revision();
    s.SetKind(ControllerKind::Joystick);  // no change
    EXPECT_EQ(s.Revision(), revision);
    EXPECT_TRUE(s.SetKind(1));
    EXPECT_EQ(s.Kind(), ControllerKind::Gyro);
    EXPECT_GT(s.Revision(), revision);
    // Kinds run from 0 to 3, so 4 and -1 lie just outside on either side. A refused number returns
    // false and keeps Gyro, the 1 in the logged message.
    EXPECT_FALSE(s.SetKind(4));
    EXPECT_FALSE(s.SetKind(-1));
    EXPECT_EQ(s.Kind(), ControllerKind::Gyro);
    EXPECT_EQ(
        Logged().Count("Mobile controller kind 4 is unknown (0 touch buttons, 1 gyro, 2 steering wheel, "
                       "3 joystick); kept 1"),
        1);
}

// One panel goes through all the cases, so controls must also go away again: the wheel appears in
// the second case and is hidden in the third. Joystick hides the pedals because the stick gives
// the throttle too.
TEST_F(MobileControlsTest, ThePanelShowsTheControlsOfTheChosenKindAndFollowsChanges) {
    Panel p = MakePanel();
    struct Case {
        bool tilt, wheel;
        ControllerKind kind;
        bool pedals, buttons, onScreenWheel, joystick, tiltOn;
    };
    // settings -> shown: pedals, left/right, wheel, stick; tilt steering enabled
    for (Case c : {Case{false, false, ControllerKind::TouchButtons, true, true, false, false, false},
                   Case{false, true, ControllerKind::SteeringWheel, true, false, true, false, false},
                   Case{true, false, ControllerKind::Gyro, true, false, false, false, true},
                   Case{false, false, ControllerKind::Joystick, false, false, false, true, false}}) {
        Settings().SetTiltSteering(c.tilt);
        Settings().SetSteeringWheel(c.wheel);
        Settings().SetKind(c.kind);
        Step();
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(p.gas->GetObject().ActiveSelf(), c.pedals);
        EXPECT_EQ(p.brake->GetObject().ActiveSelf(), c.pedals);
        EXPECT_EQ(p.handBrake->GetObject().ActiveSelf(), c.pedals);
        EXPECT_EQ(p.left->GetObject().ActiveSelf(), c.buttons);
        EXPECT_EQ(p.right->GetObject().ActiveSelf(), c.buttons);
        EXPECT_EQ(p.wheel->GetObject().ActiveSelf(), c.onScreenWheel);
        EXPECT_EQ(p.joystick->GetObject().ActiveSelf(), c.joystick);
        EXPECT_EQ(p.tilt->Enabled(), c.tiltOn);
    }
}

TEST_F(MobileControlsTest, FingersHoldThePedalsTheyWentDownOnAndTheKeyboardShowsThroughWhenNoneIsHeld) {
    Panel p = MakePanel();
    Step();
    // The first argument is the finger's id. Finger 0 lands in the middle of Gas and finger 1 in
    // the middle of Brake, and the throttle adds them up: 1, then 1 - 1 = 0, then -1 once finger 0
    // lifts.
    In().TouchBegin(0, {1150, 50});
    Step();
    EXPECT_TRUE(p.gas->Held());
    EXPECT_FLOAT_EQ(Throttle(), 1.0f);
    // A second finger on the brake: both pedals cancel out.
    In().TouchBegin(1, {1050, 50});
    Step();
    EXPECT_FLOAT_EQ(Throttle(), 0.0f);
    In().TouchEnd(0, {1150, 50});
    Step();
    EXPECT_FLOAT_EQ(Throttle(), -1.0f);
    // Sliding off the pedal keeps it held until the finger lifts.
    In().TouchMove(1, {600, 400});
    Step();
    EXPECT_TRUE(p.brake->Held());
    In().TouchEnd(1, {600, 400});
    Step();
    EXPECT_FALSE(p.brake->Held());

    In().PressKey(KeyCode::W);
    // No pedal is held any more, so the axis comes from the keyboard. This runs 0.5 / 0.02 = 25
    // frames before the axis is read.
    Drive(0.5f);
    EXPECT_FLOAT_EQ(Throttle(), 1.0f);  // the keyboard's axis again
    In().ReleaseKey(KeyCode::W);

    // The mouse works the controls as one more finger; a press beside every control does nothing.
    In().MoveMouse({150, 50});
    In().PressMouseButton(0);
    Step();
    EXPECT_TRUE(p.right->Held());
    EXPECT_FLOAT_EQ(SteerAxis(), 1.0f);
    In().ReleaseMouseButton(0);
    Step();
    EXPECT_FALSE(p.right->Held());
    In().MoveMouse({600, 600});
    In().PressMouseButton(0);
    Step();
    for (HoldButton* b : {p.gas, p.brake, p.handBrake, p.left, p.right}) EXPECT_FALSE(b->Held());
}

TEST_F(MobileControlsTest, TheHandBrakeButtonPressesTheHandBrakeInput) {
    Panel p = MakePanel();
    Step();
    EXPECT_TRUE(p.handBrake->Press());
    // Two frames leave room for the press to travel from the button through the panel to the
    // input.
    Step(2);
    EXPECT_TRUE(In().GetButton(kHandBrakeButton));
    p.handBrake->Release();
    Step(2);
    EXPECT_FALSE(In().GetButton(kHandBrakeButton));
    // Not interactable: the finger goes through.
    p.handBrake->SetInteractable(false);
    EXPECT_FALSE(p.handBrake->Press());
    EXPECT_FALSE(p.handBrake->Held());
}

TEST_F(MobileControlsTest, TheOnScreenWheelTurnsWithTheFingerAndSpringsBack) {
    Settings().SetKind(ControllerKind::SteeringWheel);
    Panel p = MakePanel();
    Step();
    // From the wheel's right edge down to its bottom: a quarter turn clockwise, to the right.
    In().TouchBegin(3, {190, 100});
    Step();
    // The wheel's centre is (100, 100), so this point is about 24 degrees below the right edge and
    // the next one 90: the quarter turn arrives in two steps.
    In().TouchMove(3, {190, 60});
    Step();
    In().TouchMove(3, {100, 10});
    Step();
    EXPECT_NEAR(p.wheel->Angle(), 90.0f, 0.5f);
    EXPECT_NEAR(SteerAxis(), 90.0f / p.wheel->MaxAngle(), 0.01f);
    // It stops at full lock.
    for (Vector2 at :
         {Vector2(10, 100), Vector2(100, 190), Vector2(190, 100), Vector2(100, 10), Vector2(10, 100)}) {
        In().TouchMove(3, at);
        Step();
    }
    // The five moves add five quarter turns to the first, 540 degrees in all, so the angle must be
    // held at MaxAngle and the axis at 1.
    EXPECT_FLOAT_EQ(p.wheel->Angle(), p.wheel->MaxAngle());
    EXPECT_FLOAT_EQ(SteerAxis(), 1.0f);
    In().TouchEnd(3, {10, 100});
    Step();
    // 270 degrees back at 720 per second.
    RunSeconds(0.5f);
    // 270 / 720 is 0.375 s, less than the half second run, and the wheel must rest at exactly 0
    // without swinging past it.
    EXPECT_EQ(p.wheel->Angle(), 0.0f);
    EXPECT_FLOAT_EQ(SteerAxis(), 0.0f);
}

TEST_F(MobileControlsTest, TheJoystickGivesSteeringAndThrottleAndTiltSteersInGyroMode) {
    Settings().SetKind(ControllerKind::Joystick);
    Panel p = MakePanel();
    Step();
    In().TouchBegin(0, {199, 150});  // at the right rim, half way up
    Step();
    // The finger is 99 right of and 50 above the centre. Against a half width of 100 that is
    // (0.99, 0.5), longer than 1, so the magnitude check shows that the stick is limited to the
    // unit circle.
    Vector2 v = p.joystick->Value();
    EXPECT_GT(v.x, 0.8f);
    EXPECT_GT(v.y, 0.3f);
    EXPECT_LE(v.Magnitude(), 1.0f + 1e-5f);
    EXPECT_FLOAT_EQ(SteerAxis(), v.x);
    EXPECT_FLOAT_EQ(Throttle(), v.y);
    In().TouchMove(0, {105, 100});  // inside the dead zone
    Step();
    EXPECT_EQ(p.joystick->Value(), Vector2::Zero());
    In().TouchEnd(0, {105, 100});
    Step();

    Settings().SetKind(ControllerKind::Gyro);
    // The x part steers: 0.25 gives 0.5, -0.9 is held at the limit of -1, and 0.01 counts as
    // level.
    In().SetAcceleration({0.25f, -0.2f, -0.95f});
    Step(2);
    EXPECT_FLOAT_EQ(SteerAxis(), 0.5f);
    In().SetAcceleration({-0.9f, 0.0f, -0.4f});
    Step(2);
    EXPECT_FLOAT_EQ(SteerAxis(), -1.0f);
    In().SetAcceleration({0.01f, 0.0f, -1.0f});  // held level: the keyboard shows through
    Step(2);
    EXPECT_FLOAT_EQ(SteerAxis(), 0.0f);
}

TEST_F(MobileControlsTest, HidingThePanelLetsGoOfEverything) {
    Panel p = MakePanel();
    Step();
    p.gas->Press();
    p.left->Press();
    p.handBrake->Press();
    Step(2);
    EXPECT_FLOAT_EQ(Throttle(), 1.0f);
    EXPECT_TRUE(In().GetButton(kHandBrakeButton));
    // Nothing calls Release here: hiding the root alone must drop the holds, or the car would keep
    // its throttle, steering and hand brake with no control left to let go of.
    p.root->SetActive(false);
    Step(2);
    EXPECT_FALSE(p.gas->Held());
    EXPECT_FLOAT_EQ(Throttle(), 0.0f);
    EXPECT_FLOAT_EQ(SteerAxis(), 0.0f);
    EXPECT_FALSE(In().GetButton(kHandBrakeButton));
}

TEST_F(MobileControlsTest, TheKeyboardAndTheOnScreenControlsBothDriveTheCar) {
    // Each function presses on true and releases on false. The panel is an argument because every
    // pass builds a new one after the Way exists; the keyboard functions ignore it.
    struct Way {
        const char* name;
        std::function<void(Panel&, bool)> gas;
        std::function<void(Panel&, bool)> right;
    };
    auto key = [this](KeyCode k) {
        // The key is captured by value because the returned function outlives this call.
        return [this, k](Panel&, bool down) { down ? In().PressKey(k) : In().ReleaseKey(k); };
    };
    Ground();
    for (const Way& way :
         {Way{"keyboard", key(KeyCode::W), key(KeyCode::D)},
          Way{"on-screen", [](Panel&p, bool down) { down ? (void)p.gas->Press() : p.gas->Release(); },
              [](Panel&p, bool down) { down ? (void)p.right->Press() : p.right->Release(); }}}) {
        SCOPED_TRACE(way.name);
        vehicle::CarController& car = Car();
        Panel p = MakePanel();
        Drive(1.0f);
        way.gas(p, true);
        Drive(3.0f);
        EXPECT_GT(Position(car).z, 8.0f);
        EXPECT_GT(car.ForwardSpeed(), 15.0f);
        way.right(p, true);
        Drive(1.5f);
        EXPECT_GT(car.SteeringInput(), 0.99f);
        EXPECT_GT(Heading(car), 15.0f);
        // W and D would otherwise still be down during the on-screen pass.
        way.gas(p, false);
        way.right(p, false);
        Step(30);
        EXPECT_EQ(car.SteeringInput(), 0.0f);
        // The next pass builds its own car and panel, and the old ones would share the same Input
        // with them. The ground stays for both.
        for (SceneObject* o : {&car.GetObject(), p.root}) Rt().Destroy(o);
        Step();
    }
}

TEST_F(MobileControlsTest, TheGearLeverSelectsDriveParkAndReverse) {
    Ground();
    vehicle::CarController& car = Car();
    auto& lifecycle = Rt().GetLifecycle();
    lifecycle.BeginBuild();
    auto* lever = ActiveScene().CreateObject("GearLever")->AddComponent<GearLever>();
    lever->SetScreenRect({800, 0, 50, 200});
    lever->SetVehicle(&car);
    lifecycle.EndBuild();
    std::vector<float> changes;
    lever->OnValueChanged().AddListener([&](float v) { changes.push_back(v); });

    // The cases depend on their order: 0.3 and 0.99 select nothing, so 0.3 reads Reverse after 1.0
    // but Drive after 0.0.
    struct Case {
        float value;
        DriveSelection selection;
    };
    // lever value -> selection; 0.3 is on its way and leaves the last one
    for (Case c : {Case{1.0f, DriveSelection::Reverse}, Case{0.3f, DriveSelection::Reverse},
                   Case{0.5f, DriveSelection::Park}, Case{0.99f, DriveSelection::Park},
                   Case{0.0f, DriveSelection::Drive}, Case{0.3f, DriveSelection::Drive}}) {
        lever->SetValue(c.value);
        EXPECT_EQ(car.Selection(), c.selection) << c.value;
    }
    // Six values, each different from the one before, make six events, even where the selection
    // stays the same.
    EXPECT_EQ(changes.size(), 6u);
    lever->SetValue(0.3f);  // unchanged: no event
    // NAN compares unequal to everything, so a plain test for a changed value would let it
    // through.
    lever->SetValue(NAN);
    EXPECT_EQ(changes.size(), 6u);

    // Dragged by a finger from the top to the bottom, and let go near the middle: it snaps to park.
    lever->PointerDown({825, 195});
    lever->PointerMove({825, 0});
    EXPECT_EQ(car.Selection(), DriveSelection::Reverse);
    // The value runs from 0 at the top to 1 at the bottom, so y = 110 of 200 is about 0.45, and
    // letting go moves it to 0.5.
    lever->PointerMove({825, 110});
    lever->PointerUp();
    EXPECT_FLOAT_EQ(lever->Value(), 0.5f);
    EXPECT_EQ(car.Selection(), DriveSelection::Park);
}
