#pragma once

namespace engine {

// Angular limits of a hinge, degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
};

// Drives a hinge toward targetVelocity (degrees per second) with at most `force` (N m).
// freeSpin: the motor only speeds the hinge up and never brakes it.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
};

// Spring toward targetPosition. For a wheel's suspension targetPosition is the rest point along
// the travel: 0 fully extended, 1 fully compressed.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

}  // namespace engine
