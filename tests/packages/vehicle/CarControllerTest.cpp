/*
 * Drives a car through simulated physics with held input axes and checks its speed, gears,
 * steering, brakes, drive selection and settings. Most tests start from ParkedCar, set the
 * throttle or steering, then advance time with Step, Drive or RunUntil before reading the car.
 * Limits are mostly ranges rather than exact values, because they come out of the wheel and body
 * simulation. The last two tests cover refused settings and a car built without a Rigidbody.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;
using vehicle::CarController;
using vehicle::WheelPosition;

class CarControllerTest : public vehicle_test::VehicleFixture {
  protected:
    // A car on flat ground, settled on its springs.
    CarController& ParkedCar() {
        // The ground comes first so that the car has something to settle on. The second of driving
        // without input lets the springs come to rest, so later distances do not include that
        // movement.
        Ground();
        CarController& car = Car();
        Drive(1.0f);
        return car;
    }
    // The axis keeps its value until it is set again, so one call acts on all the steps that
    // follow. A negative value is the brake pedal.
    void Throttle(float v) { In().SetAxisValue(vehicle::kThrottleAxis, v); }
    void Steer(float v) { In().SetAxisValue(vehicle::kSteerAxis, v); }
};

TEST_F(CarControllerTest, FullThrottleAcceleratesStraightAheadThroughTheGears) {
    CarController& car = ParkedCar();
    EXPECT_EQ(car.Gear(), 0);  // neutral until the throttle asks for a direction
    Throttle(1.0f);
    Drive(1.0f);
    EXPECT_GE(car.Gear(), 1);
    // Kept so the next check shows that the car goes on accelerating after the first second.
    float early = car.Speed();
    Drive(7.0f);
    EXPECT_GT(car.Speed(), early + 20.0f);
    EXPECT_GT(car.Speed(), 80.0f);
    EXPECT_GE(car.Gear(), 3);
    // Forward and total speed agree only while the car is not sliding sideways.
    EXPECT_NEAR(car.ForwardSpeed(), car.Speed(), 1.0f);
    EXPECT_GT(Position(car).z, 60.0f);
    EXPECT_LT(std::fabs(Position(car).x), 0.5f);
    EXPECT_GT(car.EngineRpm(), car.Setup().idleRpm);
    EXPECT_LE(car.EngineRpm(), car.Setup().maxRpm);
}

TEST_F(CarControllerTest, TheMaximumSpeedCapsTheCarAndANitroWriteBoostsIt) {
    CarController& car = ParkedCar();
    car.SetMaxSpeed(60.0f);
    Throttle(1.0f);
    // Long enough to reach the limit, where the car levels off just under 60.
    Drive(12.0f);
    EXPECT_NEAR(car.Speed(), 59.0f, 1.5f);

    // The nitro boost: a higher maximum, written into the current speed.
    car.SetMaxSpeed(90.0f);
    // The maximum is raised first, so that 90 is not above it when it is written.
    car.SetSpeed(90.0f);
    // Read before a step: the write changes the body's speed at once. The check after the step
    // shows that the controller does not pull it back.
    EXPECT_NEAR(car.Speed(), 90.0f, 0.5f);
    Step();
    EXPECT_GT(car.Speed(), 85.0f);
    // The old maximum back: the boost ends; with no drive above it the car slows down to it.
    car.SetMaxSpeed(60.0f);
    Drive(1.0f);
    // Above the maximum the motor gives nothing, so the loss of speed measured next comes from
    // coasting.
    EXPECT_EQ(car.Wheel(WheelPosition::RearLeft)->MotorTorque(), 0.0f);
    float coasting = car.Speed();
    Drive(4.0f);
    EXPECT_LT(car.Speed(), coasting - 4.0f);
    EXPECT_EQ(car.MaxSpeed(), 60.0f);
}

TEST_F(CarControllerTest, SteeringTurnsTheCarAndNarrowsWithSpeed) {
    CarController& car = ParkedCar();
    Steer(1.0f);
    Step();
    EXPECT_GT(car.SteeringInput(), 0.0f);
    // A single step must not reach full lock.
    EXPECT_LT(car.SteeringInput(), 1.0f);  // it follows the input at the steering rate
    Drive(0.5f);
    EXPECT_FLOAT_EQ(car.SteeringInput(), 1.0f);
    EXPECT_NEAR(car.SteerAngle(), car.Setup().lowSpeedSteerAngle, 0.5f);
    EXPECT_NEAR(car.Wheel(WheelPosition::FrontLeft)->SteerAngle(), car.SteerAngle(), 1e-4f);
    // Just the front wheels steer.
    EXPECT_EQ(car.Wheel(WheelPosition::RearLeft)->SteerAngle(), 0.0f);

    Throttle(0.4f);
    Drive(2.0f);
    EXPECT_GT(Heading(car), 30.0f);  // turned right

    // At speed the same full lock turns the wheels far less.
    Steer(0.0f);
    Throttle(1.0f);
    Drive(8.0f);
    Steer(1.0f);
    Drive(0.3f);
    // The angle falls in a straight line from the low-speed to the high-speed value, and min holds
    // it there beyond highSpeedSteerSpeed. With 40 and 10 degrees, half that speed would give 40 +
    // (10 - 40) * 0.5 = 25.
    float expected =
        car.Setup().lowSpeedSteerAngle + (car.Setup().highSpeedSteerAngle - car.Setup().lowSpeedSteerAngle) *
                                             std::min(1.0f, car.Speed() / car.Setup().highSpeedSteerSpeed);
    // Independent of the formula, this makes sure that the car was fast enough for the angle to
    // narrow clearly.
    EXPECT_LT(car.SteerAngle(), car.Setup().lowSpeedSteerAngle * 0.6f);
    EXPECT_NEAR(car.SteerAngle(), expected, 1.5f);

    Steer(-1.0f);
    Drive(1.0f);
    EXPECT_FLOAT_EQ(car.SteeringInput(), -1.0f);
}

TEST_F(CarControllerTest, TheBrakeStopsTheCarWhichThenStaysUntilThePedalIsPressedAgain) {
    CarController& car = ParkedCar();
    Throttle(1.0f);
    ASSERT_TRUE(RunUntil([&] { return car.Speed() > 50.0f; }, 10.0f));
    // While the car rolls forward, negative throttle brakes.
    Throttle(-1.0f);
    float from = Position(car).z;
    ASSERT_TRUE(RunUntil([&] { return car.Speed() < 1.0f; }, 6.0f));
    // Stopping from 50 km/h, about 13.9 m/s, within 25 m needs roughly 3.9 m/s² of braking.
    EXPECT_LT(Position(car).z - from, 25.0f);
    EXPECT_GT(car.Brake(), 0.0f);
    // Holding the pedal keeps it stopped; it does not turn into reverse.
    Drive(2.0f);
    EXPECT_GT(car.ForwardSpeed(), -1.0f);
    EXPECT_NE(car.Gear(), -1);
    // Let go: the hold brake keeps it there.
    Throttle(0.0f);
    // The position is taken after the pedal is released, so the next check measures just the creep
    // while the car holds itself.
    Vector3 stopped = Position(car);
    Drive(3.0f);
    EXPECT_LT(Vector3::Distance(Position(car), stopped), 0.05f);
    EXPECT_TRUE(car.Braking());
    // A fresh press at a standstill reverses.
    Throttle(-1.0f);
    Drive(3.0f);
    EXPECT_EQ(car.Gear(), -1);
    EXPECT_LT(car.ForwardSpeed(), -5.0f);
    Drive(8.0f);
    // Forward speed is negative in reverse, so it is negated before comparing with the limit.
    EXPECT_LE(-car.ForwardSpeed(), car.Setup().maxReverseSpeed + 1.0f);
}

TEST_F(CarControllerTest, AtRestWithNoInputItStaysPutOnFlatGroundAndOnTheGentleSlope) {
    // Kept awake, so the brakes and tyres hold it rather than the solver's sleeping.
    for (float slope : {0.0f, 5.0f}) {
        SCOPED_TRACE(slope);
        Quaternion tilt = Slope(slope);
        // The car gets the slope's own rotation, so it starts level with the surface instead of
        // dropping onto it at an angle.
        CarController& car = Car({0.0f, 0.0f, 0.0f}, tilt);
        Drive(1.0f);
        Vector3 settled = Position(car);
        for (int k = 0; k < 500; ++k) {
            // Repeated before every step, because the solver could put a resting body to sleep
            // again at any of them.
            Body(car).WakeUp();
            Step();
        }
        EXPECT_LT(Vector3::Distance(Position(car), settled), 0.05f);
        EXPECT_TRUE(car.Braking());
        // Car and slope are both removed, and a step is run, so the next angle does not meet the
        // previous ground.
        Rt().Destroy(&car.GetObject());
        Rt().Destroy(ActiveScene().Find("Slope"));
        Step();
    }
}

TEST_F(CarControllerTest, TheHandBrakeLocksTheRearWheelsAndParkHoldsAgainstTheThrottle) {
    CarController& car = ParkedCar();
    Throttle(1.0f);
    Drive(2.0f);
    In().SetVirtualButton(vehicle::kHandBrakeButton, true);
    Drive(0.1f);
    EXPECT_TRUE(car.HandBrakeOn());
    // The throttle is still full here, so the hand brake must also cut the drive at the rear. The
    // front wheels stay below its torque.
    EXPECT_EQ(car.Wheel(WheelPosition::RearLeft)->BrakeTorque(), car.Setup().handBrakeTorque);
    EXPECT_EQ(car.Wheel(WheelPosition::RearRight)->MotorTorque(), 0.0f);
    EXPECT_LT(car.Wheel(WheelPosition::FrontLeft)->BrakeTorque(), car.Setup().handBrakeTorque);
    In().SetVirtualButton(vehicle::kHandBrakeButton, false);
    Throttle(-1.0f);
    // Park is to be tested from rest, so the car is stopped with the pedal first.
    ASSERT_TRUE(RunUntil([&] { return car.Speed() < 0.5f; }, 10.0f));
    Throttle(0.0f);
    Step();

    car.SetSelection(vehicle::DriveSelection::Park);
    // Full throttle against Park: the gear stays neutral and the car must not move.
    Throttle(1.0f);
    Drive(0.5f);  // the body settles back on its springs after the stop
    Vector3 parked = Position(car);
    Drive(2.0f);
    EXPECT_TRUE(car.HandBrakeOn());
    EXPECT_EQ(car.Gear(), 0);
    EXPECT_LT(Vector3::Distance(Position(car), parked), 0.05f);

    // Reverse: the throttle drives backwards, the brake pedal only brakes.
    car.SetSelection(vehicle::DriveSelection::Reverse);
    // The throttle is still at 1 from the Park check and now drives backwards.
    Drive(2.0f);
    EXPECT_EQ(car.Gear(), -1);
    EXPECT_LT(car.ForwardSpeed(), -3.0f);
    Throttle(-1.0f);
    ASSERT_TRUE(RunUntil([&] { return car.Speed() < 0.5f; }, 5.0f));
    // The pedal stays pressed after the stop, and the car must not set off in either direction.
    Drive(1.0f);
    EXPECT_LT(car.Speed(), 0.5f);
}

TEST_F(CarControllerTest, ACarThatMayNotBeControlledOrHasNoEngineRunningGivesNoDrive) {
    CarController& car = ParkedCar();
    Throttle(1.0f);
    Steer(1.0f);
    car.SetCanControl(false);
    Drive(2.0f);
    EXPECT_LT(car.Speed(), 0.5f);
    // Losing control drops the steering as well as the throttle, though both axes are still at
    // full.
    EXPECT_EQ(car.SteeringInput(), 0.0f);

    car.SetCanControl(true);
    car.SetEngineRunning(false);
    Drive(2.0f);
    EXPECT_LT(car.Speed(), 0.5f);
    EXPECT_EQ(car.EngineRpm(), 0.0f);
    EXPECT_EQ(car.SteeringInput(), 1.0f);  // steering and brakes work without the engine

    // Getting in starts the engine by the named message.
    car.GetObject().SendMessage("StartEngine");
    EXPECT_TRUE(car.EngineRunning());
    Drive(2.0f);
    EXPECT_GT(car.Speed(), 10.0f);
    car.GetObject().SendMessage("StopEngine");
    EXPECT_FALSE(car.EngineRunning());
}

TEST_F(CarControllerTest, BadSettingsAreLoggedAndChangeNothing) {
    CarController& car = ParkedCar();
    vehicle::CarSetup bad = car.Setup();
    bad.brakeTorque = -5.0f;
    EXPECT_FALSE(car.SetSetup(bad));
    // A new copy of the car's setup for each attempt, so only one value is wrong at a time.
    bad = car.Setup();
    bad.gearRatios.clear();
    EXPECT_FALSE(car.SetSetup(bad));
    bad = car.Setup();
    bad.torqueCurve = vehicle::TorqueCurve({{1000.0f, NAN}});
    EXPECT_FALSE(car.SetSetup(bad));
    // A refused setup must not be applied in part; the brake torque is still the default.
    EXPECT_EQ(car.Setup().brakeTorque, vehicle::CarSetup{}.brakeTorque);

    car.SetMaxSpeed(-5.0f);
    // NaN is false in every ordered comparison, so a check such as "below zero" alone would let it
    // through.
    car.SetMaxSpeed(NAN);
    EXPECT_EQ(car.MaxSpeed(), vehicle::CarSetup{}.maxSpeed);
    car.SetSpeed(-1.0f);
    car.SetSpeed(INFINITY);
    EXPECT_LT(car.Speed(), 0.5f);

    int errors = 0;
    for (const auto& e : Logged().Entries())
        if (e.level == LogLevel::Error) ++errors;
    // Three refused setups, two maximum speeds and two speeds: one error for each call.
    EXPECT_EQ(errors, 7);

    vehicle::CarSetup good = car.Setup();
    good.gearRatios = {3.0f, 1.5f};
    // After the refusals, a valid setup is still accepted and replaces the gears.
    EXPECT_TRUE(car.SetSetup(good));
    EXPECT_EQ(car.Setup().gearRatios.size(), 2u);
}

TEST_F(CarControllerTest, ACarWithoutARigidbodyIsReportedAndDoesNothing) {
    auto& lifecycle = Rt().GetLifecycle();
    lifecycle.BeginBuild();
    auto* car = ActiveScene().CreateObject("Shell")->AddComponent<CarController>();
    lifecycle.EndBuild();
    // Several steps, so the missing body is met again after the first time.
    Step(3);
    EXPECT_EQ(car->Speed(), 0.0f);
    // Asserted because front() on an empty list is undefined.
    ASSERT_FALSE(Logged().Entries().empty());
    EXPECT_EQ(Logged().Entries().front().message, "CarController on 'Shell' needs a Rigidbody on its object");
}
