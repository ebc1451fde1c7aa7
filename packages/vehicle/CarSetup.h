#pragma once

#include <string>
#include <vector>

#include "packages/vehicle/TorqueCurve.h"

namespace vehicle {

enum class DriveType { FrontWheel, RearWheel, AllWheel };

// Tuning of one car. Torques are per wheel unless named otherwise; speeds are km/h.
struct CarSetup {
    // Engine.
    TorqueCurve torqueCurve{
        {{1000.0f, 190.0f}, {2500.0f, 260.0f}, {4000.0f, 300.0f}, {5500.0f, 280.0f}, {6500.0f, 230.0f}}};
    float idleRpm = 900.0f;
    // No torque at or above this engine speed.
    float maxRpm = 6500.0f;
    // Share of the engine torque that reaches the driven wheels.
    float drivetrainEfficiency = 0.9f;
    DriveType driveType = DriveType::RearWheel;
    // Caps each driven wheel's torque at what its tyre can put down, so full throttle does not just
    // spin the wheels.
    bool tractionControl = true;
    // Power fades out over the last 2 km/h below these.
    float maxSpeed = 180.0f;
    float maxReverseSpeed = 30.0f;

    // Gearbox: forward ratios from first gear up, then reverse and the final drive.
    std::vector<float> gearRatios{3.3f, 2.1f, 1.5f, 1.15f, 0.92f};
    float reverseRatio = 3.2f;
    float finalDrive = 3.6f;
    float upshiftRpm = 6000.0f;
    float downshiftRpm = 2800.0f;
    // Seconds without drive while a gear changes.
    float shiftTime = 0.15f;

    // Steering: the front wheels turn up to lowSpeedSteerAngle at a standstill, narrowing linearly
    // to highSpeedSteerAngle at highSpeedSteerSpeed and above.
    float lowSpeedSteerAngle = 35.0f;
    float highSpeedSteerAngle = 8.0f;
    float highSpeedSteerSpeed = 120.0f;
    // How fast the steering follows the player's input, in full lock-to-centre travels per second.
    float steerRate = 4.0f;

    // Brakes.
    float brakeTorque = 1500.0f;
    // On the rear wheels.
    float handBrakeTorque = 3000.0f;
    // On every wheel while the car stands with no throttle, so it neither creeps nor rolls away.
    float holdBrakeTorque = 1500.0f;
    float holdSpeed = 1.0f;
    // Drag of the engine at the crank when off the throttle; through the gears it brakes the driven
    // wheels, hardest in first.
    float engineBrakeTorque = 40.0f;
    // Below this the brake pedal may select reverse (and the throttle may leave it).
    float directionChangeSpeed = 3.0f;

    // Air resistance of the body, N per (m/s)^2.
    float airDrag = 0.35f;

    // Why this setup cannot drive a car; empty when it can.
    std::string Problem() const;
};

}  // namespace vehicle
