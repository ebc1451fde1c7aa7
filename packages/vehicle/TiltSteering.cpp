/*
 * Projects the accelerometer reading onto one axis and scales it into a steering value.
 */
#include "packages/vehicle/TiltSteering.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace vehicle {

float TiltSteering::Read(const engine::Input& input) const {
    float steer = engine::Vector3::Dot(input.Acceleration(), axis_) * sensitivity_;
    // The dead zone applies after scaling: at sensitivity 2, 0.02 g gives 0.04, below 0.05, so 0.
    if (!std::isfinite(steer) || std::fabs(steer) < deadZone_) return 0.0f;
    return engine::Mathf::Clamp(steer, -1.0f, 1.0f);
}

}  // namespace vehicle
