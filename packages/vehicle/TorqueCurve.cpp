/*
 * Gives the engine torque at a given speed by linear interpolation between points. The constructor
 * sorts them by rpm, which Evaluate() relies on to find the right pair; beyond either end, the
 * torque of the end point holds.
 */
#include "packages/vehicle/TorqueCurve.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

TorqueCurve::TorqueCurve(std::vector<Point> points) : points_(std::move(points)) {
    std::sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.rpm < b.rpm; });
}

float TorqueCurve::Evaluate(float rpm) const {
    if (points_.empty()) return 0.0f;
    if (rpm <= points_.front().rpm) return points_.front().torque;
    if (rpm >= points_.back().rpm) return points_.back().torque;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Point& b = points_[i];
        if (rpm > b.rpm) continue;
        const Point& a = points_[i - 1];
        float span = b.rpm - a.rpm;
        // From 100 at 1000 rpm to 200 at 3000, 1500 rpm gives t 0.25 and a torque of 125. The span
        // test prevents a division by zero.
        float t = span > 0.0f ? (rpm - a.rpm) / span : 1.0f;
        return a.torque + (b.torque - a.torque) * t;
    }
    return points_.back().torque;
}

float TorqueCurve::PeakTorque() const {
    float peak = 0.0f;
    for (const Point& p : points_) peak = std::max(peak, p.torque);
    return peak;
}

// Returns the first problem found, or an empty string when there is none; an empty list passes.
std::string TorqueCurve::Problem(const std::vector<Point>& points) {
    for (const Point& p : points) {
        if (!std::isfinite(p.rpm) || !std::isfinite(p.torque)) return "a torque curve point is not a number";
        if (p.rpm < 0.0f || p.torque < 0.0f) return "a torque curve point is negative";
    }
    return {};
}

}  // namespace vehicle
