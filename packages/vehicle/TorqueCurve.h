#pragma once

#include <string>
#include <vector>

namespace vehicle {

// Engine torque (N m) against engine speed (rpm), linear between points, flat beyond the ends.
class TorqueCurve {
  public:
    struct Point {
        float rpm = 0.0f;
        float torque = 0.0f;
    };

    TorqueCurve() = default;
    // Points are sorted by rpm; an empty list gives a curve that reads 0 everywhere.
    explicit TorqueCurve(std::vector<Point> points);

    float Evaluate(float rpm) const;
    float PeakTorque() const;
    const std::vector<Point>& Points() const { return points_; }

    // Why `points` cannot make a curve (a non-finite or negative value); empty when they can.
    static std::string Problem(const std::vector<Point>& points);

  private:
    std::vector<Point> points_;
};

}  // namespace vehicle
