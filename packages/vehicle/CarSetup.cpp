/*
 * Checks a car's tuning and returns a message for the first fault found, or an empty string if
 * there is none. CarController refuses a setup that yields a message.
 */
#include "packages/vehicle/CarSetup.h"

#include <cmath>
#include <utility>

namespace vehicle {

std::string CarSetup::Problem() const {
    if (std::string curve = TorqueCurve::Problem(torqueCurve.Points()); !curve.empty()) return curve;
    // Names are paired with values so the message can say which field is wrong. A new numeric
    // field is checked only once it is listed here.
    const std::pair<const char*, float> nonNegative[] = {
        {"idleRpm", idleRpm},
        {"maxRpm", maxRpm},
        {"drivetrainEfficiency", drivetrainEfficiency},
        {"maxSpeed", maxSpeed},
        {"maxReverseSpeed", maxReverseSpeed},
        {"reverseRatio", reverseRatio},
        {"finalDrive", finalDrive},
        {"upshiftRpm", upshiftRpm},
        {"downshiftRpm", downshiftRpm},
        {"shiftTime", shiftTime},
        {"lowSpeedSteerAngle", lowSpeedSteerAngle},
        {"highSpeedSteerAngle", highSpeedSteerAngle},
        {"highSpeedSteerSpeed", highSpeedSteerSpeed},
        {"steerRate", steerRate},
        {"brakeTorque", brakeTorque},
        {"handBrakeTorque", handBrakeTorque},
        {"holdBrakeTorque", holdBrakeTorque},
        {"holdSpeed", holdSpeed},
        {"engineBrakeTorque", engineBrakeTorque},
        {"directionChangeSpeed", directionChangeSpeed},
        {"airDrag", airDrag},
    };
    for (const auto& [name, value] : nonNegative)
        if (!std::isfinite(value) || value < 0.0f)
            return std::string(name) + " must be a number of at least 0";
    // Needed on its own, because the loop below accepts an empty list.
    if (gearRatios.empty()) return "the gearbox needs at least one forward gear";
    // Stricter than the list above: CarController treats a total ratio of 0 as neutral.
    for (float r : gearRatios)
        if (!std::isfinite(r) || r <= 0.0f) return "every forward gear ratio must be above 0";
    // If they were equal, the clamped engine speed would always sit at the limit and give no
    // drive.
    if (maxRpm <= idleRpm) return "maxRpm must be above idleRpm";
    if (downshiftRpm >= upshiftRpm) return "downshiftRpm must be below upshiftRpm";
    return {};
}

}  // namespace vehicle
