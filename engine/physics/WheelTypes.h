#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Tyre grip against slip: rises from 0 to (extremumSlip, extremumValue), falls to
// (asymptoteSlip, asymptoteValue) and stays there. Values are multiples of the wheel's load,
// scaled by stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The curve's value (times stiffness) at |slip|.
    float Evaluate(float slip) const;
};

// Where and how a wheel touches the ground in the last fixed step.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    // Suspension load (N).
    float force = 0.0f;
    // Rolling slip: negative while the tyre spins faster than the road (accelerating), positive
    // while it turns slower (braking).
    float forwardSlip = 0.0f;
    // Sideways slip angle (radians), positive when sliding to the wheel's right.
    float sidewaysSlip = 0.0f;
    Ref<Collider> collider;
};

}  // namespace engine
