/*
 * Turns player input into motor torque, brake torque and steering angle for up to four wheel
 * colliders. Each fixed step runs in a strict order: input is read, pedals and gear direction are
 * chosen from it, the engine and gearbox give a drive torque, and the wheels receive the result.
 * Each stage reads members the earlier ones have just set, so reordering them would mix values
 * from two steps. LateUpdate then copies the wheel poses to the visible models. Without a
 * Rigidbody, looked up in Awake, the fixed step does nothing.
 */
#include "packages/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "packages/vehicle/VehicleInput.h"

namespace vehicle {

namespace {

constexpr float kMsToKmh = 3.6f;
// How fast a free-revving engine (neutral, shifting) follows the throttle, rpm per second.
constexpr float kFreeRevRate = 8000.0f;
// Power fades out over this many km/h below the speed limits.
constexpr float kLimiterBand = 2.0f;

bool IsFront(int index) {
    return index == static_cast<int>(WheelPosition::FrontLeft) ||
           index == static_cast<int>(WheelPosition::FrontRight);
}

}  // namespace

void CarController::SetWheel(WheelPosition position, engine::WheelCollider* wheel) {
    wheels_[static_cast<size_t>(position)] = wheel;
}

engine::WheelCollider* CarController::Wheel(WheelPosition position) const {
    return wheels_[static_cast<size_t>(position)].Get();
}

void CarController::SetWheelModel(WheelPosition position, engine::SceneObject* model) {
    models_[static_cast<size_t>(position)] = model;
}

bool CarController::SetSetup(const CarSetup& setup) {
    if (std::string problem = setup.Problem(); !problem.empty()) {
        GetLog().Error("CarController on '" + GetObject().Name() + "': setup refused, " + problem);
        return false;
    }
    setup_ = setup;
    // The new setup may have a different number of gears, so the gearbox is fitted to it right
    // away.
    gearbox_.Fit(setup_);
    return true;
}

float CarController::Speed() const {
    return body_ ? body_->Velocity().Magnitude() * kMsToKmh : 0.0f;
}

float CarController::ForwardSpeed() const {
    if (!body_) return 0.0f;
    return engine::Vector3::Dot(body_->Velocity(), GetTransform().Forward()) * kMsToKmh;
}

void CarController::SetMaxSpeed(float kmh) {
    // NaN fails every comparison and would pass a plain test against 0, hence the finite check.
    if (!std::isfinite(kmh) || kmh <= 0.0f) {
        GetLog().Error("CarController on '" + GetObject().Name() + "': maximum speed " + std::to_string(kmh) +
                       " km/h ignored; it must be above 0");
        return;
    }
    setup_.maxSpeed = kmh;
}

void CarController::SetSpeed(float kmh) {
    if (!std::isfinite(kmh) || kmh < 0.0f) {
        GetLog().Error("CarController on '" + GetObject().Name() + "': speed " + std::to_string(kmh) +
                       " km/h ignored; it must be 0 or more");
        return;
    }
    if (!body_) {
        GetLog().Error("CarController on '" + GetObject().Name() + "' has no Rigidbody; speed not set");
        return;
    }
    // The small margin keeps jitter at a standstill from counting as reversing. The new velocity
    // replaces the old one whole, sideways and vertical parts included; 36 km/h becomes 10 m/s
    // along the car.
    float direction = ForwardSpeed() < -0.1f ? -1.0f : 1.0f;
    body_->SetVelocity(GetTransform().Forward() * (direction * kmh / kMsToKmh));
}

void CarController::Awake() {
    body_ = GetComponent<engine::Rigidbody>();
    if (!body_)
        GetLog().Error("CarController on '" + GetObject().Name() + "' needs a Rigidbody on its object");
}

void CarController::FixedUpdate() {
    if (!body_) return;
    float dt = Clock().FixedDeltaTime();
    ReadInput(dt);
    ChoosePedals();
    float drive = DriveTorquePerWheel(dt);
    ApplyToWheels(drive);

    engine::Vector3 v = body_->Velocity();
    float s = v.Magnitude();
    // Velocity times speed gives drag that grows with the square of speed: at 20 m/s and 0.35 it
    // is 140 N against the motion.
    if (s > 0.01f && setup_.airDrag > 0.0f) body_->AddForce(v * (-setup_.airDrag * s));
}

void CarController::ReadInput(float dt) {
    float steer = 0.0f;
    // Cleared first, so a car without control gets no throttle or hand brake while its steering
    // still eases back to centre.
    throttleAxis_ = 0.0f;
    handBrakeInput_ = false;
    if (canControl_) {
        auto& input = GetRuntime().Process<engine::Input>();
        steer = engine::Mathf::Clamp(input.GetAxis(kSteerAxis), -1.0f, 1.0f);
        throttleAxis_ = engine::Mathf::Clamp(input.GetAxis(kThrottleAxis), -1.0f, 1.0f);
        handBrakeInput_ = input.GetButton(kHandBrakeButton);
    }
    // With a rate of 4 and a step of 0.02 s the steering moves 0.08 per step, so centre to full
    // lock takes about 0.25 s.
    steerInput_ = engine::Mathf::MoveTowards(steerInput_, steer, setup_.steerRate * dt);
}

void CarController::ChoosePedals() {
    float forward = ForwardSpeed();
    int sign = throttleAxis_ > 0.0f ? 1 : (throttleAxis_ < 0.0f ? -1 : 0);
    // Decided only when the press changes direction, then kept. Pressing back at 30 km/h brakes
    // down to a stop and goes on braking; only after a release does a new press below
    // directionChangeSpeed select reverse.
    if (sign != pressSign_) {
        pressSign_ = sign;
        pressBrakes_ = (sign > 0 && forward < -setup_.directionChangeSpeed) ||
                       (sign < 0 && forward > setup_.directionChangeSpeed);
    }
    gas_ = 0.0f;
    brake_ = 0.0f;
    switch (selection_) {
        case DriveSelection::Park:
            gearbox_.SelectNeutral();
            break;
        // Here the axis acts as plain pedals: positive drives the car backwards and negative
        // brakes, whatever the car's motion.
        case DriveSelection::Reverse:
            gearbox_.SelectReverse();
            if (sign > 0) gas_ = throttleAxis_;
            if (sign < 0) brake_ = -throttleAxis_;
            break;
        case DriveSelection::Drive:
            // With no press the gear stays as it was, so the car coasts in gear and engine braking
            // can act.
            if (sign == 0) break;
            if (pressBrakes_) {
                brake_ = std::fabs(throttleAxis_);
            } else if (sign > 0) {
                gearbox_.SelectForward();
                gas_ = throttleAxis_;
            } else {
                gearbox_.SelectReverse();
                gas_ = -throttleAxis_;
            }
            break;
    }
    handBrake_ = handBrakeInput_ || selection_ == DriveSelection::Park;
    holding_ = gas_ == 0.0f && Speed() < setup_.holdSpeed;
}

// Also advances the engine speed and the gearbox, so it must run exactly once per fixed step. The
// result is signed: a negative ratio gives torque that drives backwards.
float CarController::DriveTorquePerWheel(float dt) {
    float ratio = gearbox_.TotalRatio(setup_);
    float wheelRpm = 0.0f;
    float radius = 0.0f;
    int driven = 0;
    for (int i = 0; i < kWheelCount; ++i) {
        // Driven() is false for a missing wheel, which makes the dereferences below valid.
        if (!Driven(i)) continue;
        wheelRpm += wheels_[static_cast<size_t>(i)]->Rpm();
        radius += wheels_[static_cast<size_t>(i)]->Radius();
        ++driven;
    }
    if (driven > 0) {
        wheelRpm /= static_cast<float>(driven);
        radius /= static_cast<float>(driven);
    }
    // For example, 36 km/h on a 0.35 m wheel is about 273 wheel rpm; a total ratio of 11.88 makes
    // that about 3240 engine rpm.
    float forward = ForwardSpeed();
    // What the engine would turn at road speed in this gear; spinning tyres do not count.
    float roadRpm = radius > 0.0f
                        ? std::fabs(forward / kMsToKmh / radius * 60.0f / (2.0f * engine::Mathf::PI) * ratio)
                        : 0.0f;

    if (!engineRunning_) {
        engineRpm_ = 0.0f;
    } else if (ratio == 0.0f) {
        // Half throttle with the defaults aims at 900 + 0.5 * 5600 = 3700 rpm. The max() below
        // lifts a restarted engine from 0 straight to idle.
        float target = setup_.idleRpm + gas_ * (setup_.maxRpm - setup_.idleRpm);
        engineRpm_ =
            engine::Mathf::MoveTowards(std::max(engineRpm_, setup_.idleRpm), target, kFreeRevRate * dt);
    } else if (gearbox_.Shifting()) {
        engineRpm_ = engine::Mathf::Clamp(roadRpm, setup_.idleRpm, setup_.maxRpm);
    } else {
        // Uses real wheel speed, so wheelspin can run the engine up to its limit. The lower clamp
        // keeps it at idle at a standstill, where there must still be torque to pull away.
        engineRpm_ = engine::Mathf::Clamp(std::fabs(wheelRpm * ratio), setup_.idleRpm, setup_.maxRpm);
    }
    // Runs before the Shifting() test below, so a shift begun here cuts the drive in this same
    // step.
    if (engineRunning_) gearbox_.Update(setup_, roadRpm, dt);

    if (!engineRunning_ || driven == 0 || ratio == 0.0f || gearbox_.Shifting() || handBrake_) return 0.0f;
    if (engineRpm_ >= setup_.maxRpm) return 0.0f;
    // Forward speed is negative in reverse, hence the sum: at -29 km/h with a limit of 30, 1 km/h
    // is left and the limiter gives 0.5. Beyond the limit it clamps to 0.
    float limit = ratio > 0.0f ? (setup_.maxSpeed - forward) : (setup_.maxReverseSpeed + forward);
    float limiter = engine::Mathf::Clamp01(limit / kLimiterBand);
    float engineTorque = setup_.torqueCurve.Evaluate(engineRpm_) * gas_;
    // At 300 Nm, full throttle, ratio 11.88, efficiency 0.9 and two driven wheels, each wheel gets
    // about 1604 Nm.
    return engineTorque * ratio * setup_.drivetrainEfficiency * limiter / static_cast<float>(driven);
}

void CarController::ApplyToWheels(float driveTorque) {
    // Halfway to highSpeedSteerSpeed the defaults give 21.5 degrees. A speed of 0 there would
    // divide by zero, so it selects the high-speed angle directly.
    float maxAngle =
        engine::Mathf::Lerp(setup_.lowSpeedSteerAngle, setup_.highSpeedSteerAngle,
                            setup_.highSpeedSteerSpeed > 0.0f ? Speed() / setup_.highSpeedSteerSpeed : 1.0f);
    steerAngle_ = steerInput_ * maxAngle;
    // Read again because the gearbox may have changed gear since the drive torque was computed.
    float ratio = gearbox_.TotalRatio(setup_);
    int drivenCount = 0;
    for (int i = 0; i < kWheelCount; ++i)
        if (Driven(i)) ++drivenCount;
    float engineBrake = gas_ == 0.0f && engineRunning_ && !gearbox_.Shifting() && drivenCount > 0
                            ? setup_.engineBrakeTorque * std::fabs(ratio) * setup_.drivetrainEfficiency /
                                  static_cast<float>(drivenCount)
                            : 0.0f;
    for (int i = 0; i < kWheelCount; ++i) {
        engine::WheelCollider* wheel = wheels_[static_cast<size_t>(i)].Get();
        if (!wheel) continue;
        bool driven = Driven(i);
        // The brakes below combine by taking the strongest, not the sum, so holding and pedal
        // together do not exceed the larger of the two.
        float brake = brake_ * setup_.brakeTorque;
        if (driven) brake = std::max(brake, engineBrake);
        if (holding_) brake = std::max(brake, setup_.holdBrakeTorque);
        if (handBrake_ && !IsFront(i)) brake = std::max(brake, setup_.handBrakeTorque);
        float motor = driven ? driveTorque : 0.0f;
        engine::WheelHit hit;
        // The cap needs a ground contact for its load; a wheel in the air keeps its full torque. A
        // load of 3000 N with grip 1 and radius 0.35 allows 1050 Nm.
        if (motor != 0.0f && setup_.tractionControl && wheel->GetGroundHit(hit)) {
            const engine::WheelFrictionCurve& grip = wheel->ForwardFriction();
            float most = hit.force * grip.extremumValue * grip.stiffness * wheel->Radius();
            motor = engine::Mathf::Clamp(motor, -most, most);
        }
        // Written every step even when 0, so no torque lingers from an earlier step or drive type.
        wheel->SetBrakeTorque(brake);
        wheel->SetMotorTorque(motor);
        if (IsFront(i)) wheel->SetSteerAngle(steerAngle_);
    }
}

bool CarController::Driven(int index) const {
    // A missing wheel is left out of the driven count, so the remaining driven wheels share the
    // whole torque.
    if (!wheels_[static_cast<size_t>(index)]) return false;
    switch (setup_.driveType) {
        case DriveType::FrontWheel:
            return IsFront(index);
        case DriveType::RearWheel:
            return !IsFront(index);
        case DriveType::AllWheel:
            return true;
    }
    return false;
}

void CarController::LateUpdate() {
    for (int i = 0; i < kWheelCount; ++i) {
        engine::SceneObject* model = models_[static_cast<size_t>(i)].Get();
        engine::WheelCollider* wheel = wheels_[static_cast<size_t>(i)].Get();
        // A wheel without a model, or a model without a wheel, is skipped.
        if (!model || !wheel) continue;
        engine::Vector3 position;
        engine::Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        model->GetTransform().SetPositionAndRotation(position, rotation);
    }
}

}  // namespace vehicle
