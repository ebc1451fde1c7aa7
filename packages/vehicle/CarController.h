#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/vehicle/CarSetup.h"
#include "packages/vehicle/DriveSelection.h"
#include "packages/vehicle/Gearbox.h"

namespace engine {
class Rigidbody;
class SceneObject;
class WheelCollider;
}  // namespace engine

namespace vehicle {

enum class WheelPosition { FrontLeft, FrontRight, RearLeft, RearRight };
inline constexpr int kWheelCount = 4;

// Drives a car through four WheelColliders on the Rigidbody of its own object: an engine with a
// torque curve and top speed, an automatic gearbox with reverse, speed-sensitive steering, brakes,
// a hand brake, and a hold brake at a standstill so a car left alone stays put, also on a slope.
//
// Each fixed step it reads kSteerAxis, kThrottleAxis and kHandBrakeButton (the keyboard or the
// on-screen controls, whichever is in use) unless it may not be controlled. In Drive, a press of
// the brake while rolling forward brakes for as long as it is held; a press that starts at a
// standstill reverses. The throttle against backward motion brakes the same way.
class CarController : public engine::Behaviour {
  public:
    // The wheel collider at `position`; it should sit on a child of this object.
    void SetWheel(WheelPosition position, engine::WheelCollider* wheel);
    engine::WheelCollider* Wheel(WheelPosition position) const;
    // A visible wheel; it takes its wheel collider's pose after every frame.
    void SetWheelModel(WheelPosition position, engine::SceneObject* model);

    const CarSetup& Setup() const { return setup_; }
    // A setup with a Problem() is logged and refused; the car keeps the one it had.
    bool SetSetup(const CarSetup& setup);

    // km/h, whichever way the car moves.
    float Speed() const;
    // km/h along the car's forward; negative while moving backwards.
    float ForwardSpeed() const;
    float MaxSpeed() const { return setup_.maxSpeed; }
    // Anything but a positive number is logged and ignored.
    void SetMaxSpeed(float kmh);
    // Sets the car moving at `kmh` along its forward (backwards if it was moving backwards).
    // A negative or non-finite value is logged and ignored.
    void SetSpeed(float kmh);

    // False: the car takes no input from the player (it coasts, then holds at a standstill).
    bool CanControl() const { return canControl_; }
    void SetCanControl(bool canControl) { canControl_ = canControl; }
    // False: the engine gives no drive; brakes still work.
    bool EngineRunning() const { return engineRunning_; }
    void SetEngineRunning(bool running) { engineRunning_ = running; }
    void StartEngine() { engineRunning_ = true; }
    void StopEngine() { engineRunning_ = false; }

    DriveSelection Selection() const { return selection_; }
    void SetSelection(DriveSelection selection) { selection_ = selection; }

    // The player's steering as the car follows it, -1 (full left) to 1 (full right).
    float SteeringInput() const { return steerInput_; }
    // Degrees the front wheels are turned now.
    float SteerAngle() const { return steerAngle_; }
    // Pedals as applied in the last fixed step, 0 to 1.
    float Throttle() const { return gas_; }
    float Brake() const { return brake_; }
    bool HandBrakeOn() const { return handBrake_; }
    // Any brake acting in the last fixed step (pedal, hand brake or hold): for brake lights.
    bool Braking() const { return brake_ > 0.0f || handBrake_ || holding_; }
    int Gear() const { return gearbox_.Gear(); }
    bool Shifting() const { return gearbox_.Shifting(); }
    float EngineRpm() const { return engineRpm_; }

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    void ReadInput(float dt);
    void ChoosePedals();
    float DriveTorquePerWheel(float dt);
    void ApplyToWheels(float driveTorque);
    bool Driven(int index) const;

    CarSetup setup_;
    engine::Ref<engine::Rigidbody> body_;
    std::array<engine::Ref<engine::WheelCollider>, kWheelCount> wheels_;
    std::array<engine::Ref<engine::SceneObject>, kWheelCount> models_;
    Gearbox gearbox_;
    DriveSelection selection_ = DriveSelection::Drive;
    bool canControl_ = true;
    bool engineRunning_ = true;

    // Input of this step.
    float steerInput_ = 0.0f;
    float throttleAxis_ = 0.0f;
    bool handBrakeInput_ = false;
    // The current press of the throttle axis: its direction, and whether it brakes for its whole
    // length because it began against the motion.
    int pressSign_ = 0;
    bool pressBrakes_ = false;

    // Applied in the last step.
    float gas_ = 0.0f;
    float brake_ = 0.0f;
    bool handBrake_ = false;
    bool holding_ = false;
    float steerAngle_ = 0.0f;
    float engineRpm_ = 0.0f;
};

}  // namespace vehicle
