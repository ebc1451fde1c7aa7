/*
 * Checks the angle of the steering wheel model against input, speed and a random wobble. A
 * weightless, drag-free car is given a speed, the steering axis is set, and after some frames the
 * component's angle and the model's rotation are compared with hand-computed values. Replacing the
 * random source makes the wobble predictable; the last part uses the built-in one and checks only
 * its limits. Each vehicle is destroyed, and a frame run, before another takes its place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/vehicles/SteeringWheelRotation.h"
#include "game/vehicles/VehicleTypes.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;

// A package-driven body drifting through empty space at a set speed, so the speed stays put.
class SteeringWheelRotationTest : public vehicle_test::VehicleFixture {
  protected:
    SteeringWheelRotationTest() { game::RegisterVehicleTypes(Rt().Types()); }

    game::SteeringWheelRotation& Vehicle() {
        auto& lifecycle = Rt().GetLifecycle();
        lifecycle.BeginBuild();
        SceneObject* root = ActiveScene().CreateObject("Vehicle");
        auto* body = root->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(1200.0f);
        auto* controller = root->AddComponent<vehicle::CarController>();
        vehicle::CarSetup setup;
        setup.airDrag = 0.0f;
        controller->SetSetup(setup);
        auto* rotation = root->AddComponent<game::SteeringWheelRotation>();
        rotation->RB = body;
        SceneObject* wheel = ActiveScene().CreateObject("SteeringWheel", &root->GetTransform());
        // The wheel rests at a tilt, so turning it must add to this rotation and not replace it; a
        // level wheel would not show the difference.
        wheel->GetTransform().SetLocalEulerAngles({-30.0f, 0.0f, 0.0f});
        rotation->steerWheel = wheel;
        lifecycle.EndBuild();
        return *rotation;
    }

    void SetSpeed(game::SteeringWheelRotation& r, float kmh) {
        // Metres per second are km/h divided by 3.6, so 162 km/h is 45 m/s.
        r.RB->SetVelocity(Vector3::Forward() * (kmh / 3.6f));
    }

    // Frames at 60 per second; one fixed step every few of them.
    void Frames(int n) { RunFrames(n); }
};

TEST_F(SteeringWheelRotationTest, TheWheelTurnsTowardTheSpeedDependentRangePlusTheWobble) {
    struct Case {
        float kmh, steer, u;
        // The target is steer times range plus u times speed. The range falls evenly from 320
        // degrees at rest to 10 at 162 km/h and stays at 10 above that. At 81 km/h it is 320 - 155
        // = 165, so full left with u = -0.25 gives -165 - 20.25 = -185.25.
        float target;
    };
    // speed, steering input, wobble draw -> wheel angle (degrees)
    for (Case c : {Case{0.0f, 1.0f, 0.4f, 320.0f}, Case{162.0f, 1.0f, 0.4f, 10.0f + 64.8f},
                   Case{300.0f, 1.0f, -0.4f, 10.0f - 120.0f}, Case{81.0f, -1.0f, -0.25f, -165.0f - 20.25f},
                   Case{81.0f, 0.0f, 0.1f, 8.1f}}) {
        SCOPED_TRACE(c.kmh);
        game::SteeringWheelRotation& r = Vehicle();
        // At 60 frames per second the step would be 1000 / 60, about 16.7 times the remaining way;
        // it is limited to the whole way, so the wheel does not overshoot.
        r.steerWheelRotateFactor = 1000.0f;  // no smoothing: straight to the target
        // Two kinds of value are drawn from the same source and told apart by their lower bound:
        // the wobble's is negative and the redraw interval's is not.
        r.SetRandomSource([&](float min, float) { return min < 0.0f ? c.u : 0.5f; });
        // The resting rotation has to be read before the first frame turns the model.
        Quaternion start = r.steerWheel->GetTransform().LocalRotation();
        In().SetAxisValue(vehicle::kSteerAxis, c.steer);
        SetSpeed(r, c.kmh);
        // Half a second, enough for the smoothed steering input to reach the value set on the
        // axis.
        Frames(30);
        EXPECT_NEAR(r.speed, c.kmh, 0.01f);
        EXPECT_NEAR(r.steerwheelOffset, c.u * c.kmh, 1e-3f);
        EXPECT_NEAR(r.steerWheelAngle, c.target, 1e-3f);
        EXPECT_EQ(r.oldAngle, r.steerWheelAngle);
        EXPECT_EQ(r.newAngle, r.steerWheelAngle);
        EXPECT_EQ(r.rot, start);
        // The turn is applied after the resting tilt, about the wheel's own up axis; with the
        // factors swapped it would turn about the parent's axis.
        EXPECT_LT(Quaternion::Angle(r.steerWheel->GetTransform().LocalRotation(),
                                    start * Quaternion::AngleAxis(c.target, Vector3::Up())),
                  0.01f);
        Rt().Destroy(&r.GetObject());
        Frames(1);
    }
}

TEST_F(SteeringWheelRotationTest, TheWheelEasesTowardItsTargetByFrameTimeTimesTheRotateFactor) {
    game::SteeringWheelRotation& r = Vehicle();
    // No wobble and no speed leave the full 320 degrees as a fixed target, so the easing can be
    // measured alone.
    r.SetRandomSource([](float min, float) { return min < 0.0f ? 0.0f : 1.0f; });
    In().SetAxisValue(vehicle::kSteerAxis, 1.0f);
    Frames(30);  // the package's steering input is at full lock by now
    float before = r.steerWheelAngle;
    Frames(1);
    // One frame covers 1/60 of the remaining way: from 200 degrees it would move (320 - 200) / 60
    // = 2 degrees.
    EXPECT_NEAR(r.steerWheelAngle, before + (320.0f - before) / 60.0f, 1e-3f);
    // Not controlled: the wheel model is left alone.
    r.controlled = false;
    Quaternion held = r.steerWheel->GetTransform().LocalRotation();
    // The steering axis is still at full, so the wheel would keep moving if the flag were ignored.
    Frames(10);
    EXPECT_EQ(r.steerWheel->GetTransform().LocalRotation(), held);
}

TEST_F(SteeringWheelRotationTest, TheWobbleIsRedrawnEveryPointTwoToOneSeconds) {
    game::SteeringWheelRotation& r = Vehicle();
    SetSpeed(r, 100.0f);
    std::vector<std::pair<float, float>> draws;
    float interval = 0.5f;
    r.SetRandomSource([&](float min, float max) {
        // Records the bounds of each request, so the test can check which ranges were asked for as
        // well as how often.
        draws.emplace_back(min, max);
        return min < 0.0f ? 0.3f : interval;
    });
    Frames(180);  // three seconds
    int offsets = static_cast<int>(std::count(draws.begin(), draws.end(), std::pair(-0.4f, 0.4f)));
    int intervals = static_cast<int>(std::count(draws.begin(), draws.end(), std::pair(0.2f, 1.0f)));
    // An offset and the time until the next one are drawn together, so the counts match and each
    // makes up half of all draws.
    EXPECT_EQ(offsets, intervals);
    EXPECT_EQ(offsets, static_cast<int>(draws.size()) / 2);
    // Three seconds at 0.5 s per redraw make six; one more or less is allowed for the first draw
    // and for frame timing.
    EXPECT_GE(offsets, 5);
    EXPECT_LE(offsets, 7);
    EXPECT_LE(r.angleChangeTimer, interval);

    // The built-in source stays inside its ranges.
    Rt().Destroy(&r.GetObject());
    Frames(1);
    game::SteeringWheelRotation& free = Vehicle();
    SetSpeed(free, 100.0f);
    std::set<float> seen;
    for (int k = 0; k < 600; ++k) {
        Frames(1);
        // At 100 km/h a draw of at most 0.4 gives up to 40 degrees either way; the 0.01 absorbs
        // rounding in the measured speed.
        EXPECT_LE(std::fabs(free.steerwheelOffset), 0.4f * 100.0f + 0.01f);
        EXPECT_LE(free.angleChangeTimer, 1.0f);
        seen.insert(free.steerwheelOffset);
    }
    // 600 frames are ten seconds, and a redraw comes at least about once a second, so five
    // different offsets is a loose lower bound that random draws meet easily.
    EXPECT_GE(seen.size(), 5u);
}
