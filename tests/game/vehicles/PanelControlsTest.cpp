/*
 * Exercises the driver's panel: the gear indicator, the engine button and the choice of control
 * mode. The first two are built as small object trees, worked through direct calls or messages
 * sent by name, and judged by which objects are active and what colour or text they show. The
 * control mode tests write to one settings object held by the runtime, which on-screen controls
 * read to decide what to show, even when their panel is created after the mode was chosen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/vehicles/ControlModes.h"
#include "game/vehicles/EngineStart.h"
#include "game/vehicles/GearSettings.h"
#include "game/vehicles/VehicleTypes.h"
#include "packages/vehicle/GearLever.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/MobileControlSettings.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

class PanelControlsTest : public testing_support::RuntimeFixture {
  protected:
    PanelControlsTest() { game::RegisterVehicleTypes(Rt().Types()); }

    SceneObject* Object(const char* name, SceneObject* parent = nullptr) {
        return ActiveScene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // Wraps the object creation in one build, so a component's references can be filled in before
    // the build is closed. Components added outside it would get no such grace between being added
    // and being wired.
    void Build(const std::function<void()>& build) {
        Rt().GetLifecycle().BeginBuild();
        build();
        Rt().GetLifecycle().EndBuild();
    }
};

TEST_F(PanelControlsTest, TheGearIndicatorFollowsTheLever) {
    vehicle::GearLever* lever = nullptr;
    game::GearSettings* gears = nullptr;
    Build([&] {
        SceneObject* o = Object("GearLever");
        lever = o->AddComponent<vehicle::GearLever>();
        gears = o->AddComponent<game::GearSettings>();
        gears->D = Object("D", o);
        gears->P = Object("P", o);
        gears->R = Object("R", o);
    });
    // The listener holds a Ref and tests it before the call, so it does nothing once the component
    // is gone. The slider value is dropped because GearSettings reads the lever itself.
    Ref<game::GearSettings> bound = gears;
    lever->OnValueChanged().AddListener([bound](float) {
        if (bound) bound->OnValueChanged();
    });
    struct Case {
        float value;
        // Exactly one of the three is shown in each case: 0 gives D, 0.5 up to 0.999 gives P, and
        // R needs the full 1. The value 0.3 comes up twice, once after R and once after D, to show
        // that it keeps either one.
        bool d, p, r;
    };
    // lever value -> D, P, R shown; 0.3 keeps what was shown before
    for (Case c :
         {Case{1.0f, false, false, true}, Case{0.3f, false, false, true}, Case{0.5f, false, true, false},
          Case{0.75f, false, true, false}, Case{0.0f, true, false, false}, Case{0.3f, true, false, false},
          Case{0.999f, false, true, false}}) {
        lever->SetValue(c.value);
        EXPECT_EQ(gears->D->ActiveSelf(), c.d) << c.value;
        EXPECT_EQ(gears->P->ActiveSelf(), c.p) << c.value;
        EXPECT_EQ(gears->R->ActiveSelf(), c.r) << c.value;
    }
    // Called by name from the scene's event binding.
    lever->SetValue(1.0f);
    // D is switched on by hand so that the message has something to undo; the lever already stands
    // at 1, and without this the check would pass even if the message reached nobody.
    gears->D->SetActive(true);
    lever->GetObject().SendMessage("OnValueChanged");
    EXPECT_FALSE(gears->D->ActiveSelf());

    // On an object without a lever it says so and changes nothing.
    game::GearSettings* stray = nullptr;
    Build([&] {
        stray = Object("Stray")->AddComponent<game::GearSettings>();
        stray->D = Object("D2");
    });
    // D is active from creation, so finding it still active shows that the call left early, before
    // touching the indicators.
    stray->OnValueChanged();
    EXPECT_TRUE(stray->D->ActiveSelf());
    EXPECT_TRUE(Logged().Contains("GearSettings on 'Stray' needs a GearLever on its object"));
}

TEST_F(PanelControlsTest, TheEngineButtonShowsAndHidesTheDrivingControls) {
    game::EngineStart* button = nullptr;
    Build([&] {
        SceneObject* o = Object("EngineButton");
        button = o->AddComponent<game::EngineStart>();
        button->img = o->AddComponent<Image>();
        button->text = Object("Caption", o)->AddComponent<Text>();
        button->indicator = Object("Indicator", o)->AddComponent<Image>();
        button->indicatorPressedColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
        button->CarControls = Object("CarControls");
    });
    // The controls are hidden when the button starts up, which takes a frame; right after the
    // build they could still be active.
    RunFrames(1);
    EXPECT_FALSE(button->CarControls->ActiveSelf());  // the panel starts with the controls hidden
    EXPECT_EQ(button->indicator->GetColor(), Color::Cyan());

    // One call toggles the engine. While it runs the button is green and its caption names the
    // next action, so it reads "STOP".
    button->ButtonClick();
    EXPECT_EQ(button->img->GetColor(), Color::Green());
    EXPECT_EQ(button->text->GetText(), "STOP");
    EXPECT_TRUE(button->CarControls->ActiveSelf());
    // The same toggle reached by name, which switches back to red, "START" and hidden controls.
    button->GetObject().SendMessage("ButtonClick");
    EXPECT_EQ(button->img->GetColor(), Color::Red());
    EXPECT_EQ(button->text->GetText(), "START");
    EXPECT_FALSE(button->CarControls->ActiveSelf());

    // The indicator has its own toggle between the pressed colour set above and cyan, independent
    // of the engine state.
    button->IndicatorClick();
    EXPECT_EQ(button->indicator->GetColor(), Color(1.0f, 0.5f, 0.0f, 1.0f));
    button->GetObject().SendMessage("IndicatorClick");
    EXPECT_EQ(button->indicator->GetColor(), Color::Cyan());

    // Without the optional indicator and controls it still starts and toggles.
    game::EngineStart* bare = nullptr;
    Build([&] {
        SceneObject* o = Object("BareButton");
        bare = o->AddComponent<game::EngineStart>();
        // Only the image is assigned; the caption is left empty too, so both clicks below must
        // cope with missing references.
        bare->img = o->AddComponent<Image>();
    });
    RunFrames(1);
    bare->ButtonClick();
    bare->IndicatorClick();
    EXPECT_EQ(bare->img->GetColor(), Color::Green());
    // Goes through the log of the whole test, so neither the full button nor the bare one may have
    // produced a warning or an error.
    for (const auto& e : Logged().Entries()) EXPECT_EQ(e.level, LogLevel::Info) << e.message;
}

TEST_F(PanelControlsTest, EachControlModeSetsThePackageSettingsOfItsRow) {
    // A single object for the whole runtime: ApplyControlMode changes it, and the reference taken
    // here sees each change.
    auto& settings = Rt().Process<vehicle::MobileControlSettings>();
    struct Case {
        int mode;
        bool tilt, wheel;
        vehicle::ControllerKind kind;
    };
    // "Controls" -> tilt steering, on-screen wheel, controller kind
    for (Case c : {Case{1, false, true, vehicle::ControllerKind::SteeringWheel},
                   Case{2, true, false, vehicle::ControllerKind::Gyro},
                   Case{0, false, false, vehicle::ControllerKind::TouchButtons}}) {
        EXPECT_TRUE(game::ApplyControlMode(Rt(), c.mode));
        EXPECT_EQ(settings.TiltSteering(), c.tilt) << c.mode;
        EXPECT_EQ(settings.SteeringWheel(), c.wheel) << c.mode;
        EXPECT_EQ(settings.Kind(), c.kind) << c.mode;
        EXPECT_EQ(static_cast<int>(game::SettingsForControlMode(c.mode)->kind), static_cast<int>(c.kind));
    }
    // Mode numbers and kind numbers differ: mode 1 is the steering wheel, whose kind is 2, and
    // mode 2 is tilt, whose kind is 1. Casting one to the other would swap them.
    EXPECT_EQ(static_cast<int>(vehicle::ControllerKind::Gyro), 1);
    EXPECT_EQ(static_cast<int>(vehicle::ControllerKind::SteeringWheel), 2);

    // The loop ended on mode 0, so a different mode is set first; if a refused number fell back to
    // buttons, the kind check below would notice.
    game::ApplyControlMode(Rt(), 1);
    for (int bad : {3, -1}) {
        EXPECT_FALSE(game::ApplyControlMode(Rt(), bad));
        EXPECT_FALSE(game::SettingsForControlMode(bad).has_value());
    }
    EXPECT_EQ(settings.Kind(), vehicle::ControllerKind::SteeringWheel);
    EXPECT_TRUE(Logged().Contains(
        "Control mode 3 is unknown (0 buttons, 1 steering wheel, 2 tilt); controls unchanged"));

    // The last mode applied was 1, so reading 0 here shows that applying a mode does not store it.
    // The stored value changes only with the "Controls" key.
    EXPECT_EQ(game::StoredControlMode(Rt().Store()), 0);
    Rt().Store().SetInt("Controls", 2);
    EXPECT_EQ(game::StoredControlMode(Rt().Store()), 2);
}

TEST_F(PanelControlsTest, APanelInALaterSceneFollowsTheChosenMode) {
    // Applied before any panel exists, so the panel built below can learn the mode only from the
    // shared settings.
    game::ApplyControlMode(Rt(), 1);
    vehicle::HoldButton* left = nullptr;
    vehicle::SteeringWheelControl* wheel = nullptr;
    Build([&] {
        SceneObject* panel = Object("CarControls");
        left = Object("Left", panel)->AddComponent<vehicle::HoldButton>();
        wheel = Object("Wheel", panel)->AddComponent<vehicle::SteeringWheelControl>();
        vehicle::MobileControlsLayout layout;
        layout.left = left;
        layout.wheel = wheel;
        panel->AddComponent<vehicle::MobileControls>()->SetLayout(layout);
    });
    RunFrames(1);
    EXPECT_FALSE(left->GetObject().ActiveSelf());
    EXPECT_TRUE(wheel->GetObject().ActiveSelf());
    // Now the mode changes while the panel is alive; the frame after it lets the panel swap the
    // wheel for the buttons.
    game::ApplyControlMode(Rt(), 0);
    RunFrames(1);
    EXPECT_TRUE(left->GetObject().ActiveSelf());
    EXPECT_FALSE(wheel->GetObject().ActiveSelf());
}
