/*
 * Evaluates a tyre's grip as two smooth pieces joined at the peak, followed by a constant tail,
 * all for the slip's magnitude.
 */
#include "engine/physics/WheelTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    // This floor prevents a division by zero below when extremumSlip is 0.
    float extremum = std::max(extremumSlip, 1e-4f);
    float value;
    if (s <= extremum) {
        // Rises with a flat top at the extremum.
        float t = s / extremum;
        value = extremumValue * t * (2.0f - t);
    } else if (s < asymptoteSlip) {
        float t = (s - extremum) / (asymptoteSlip - extremum);
        float smooth = t * t * (3.0f - 2.0f * t);
        value = extremumValue + (asymptoteValue - extremumValue) * smooth;
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

}  // namespace engine
