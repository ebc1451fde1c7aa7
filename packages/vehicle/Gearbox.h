#pragma once

#include "packages/vehicle/CarSetup.h"

namespace vehicle {

// The gears of one car: reverse (-1), neutral (0) and the forward gears (1 and up), with automatic
// shifting among the forward gears by the engine speed the road gives (not by spinning wheels). A
// shift takes the setup's shiftTime, during which Shifting() is true and the car gets no drive. It
// changes down only when the lower gear stays clear of the upshift speed, so it never hunts.
class Gearbox {
  public:
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = 0;

    int Gear() const { return gear_; }
    bool Shifting() const { return shiftTimer_ > 0.0f; }
    // The gear ratio times the final drive; negative in reverse, 0 in neutral.
    float TotalRatio(const CarSetup& setup) const;

    // Forward selects first gear unless a forward gear is in already; each change starts a shift.
    void SelectForward();
    void SelectReverse();
    void SelectNeutral();

    // One step of automatic shifting; `rpm` is the engine speed in the current gear at road speed.
    void Update(const CarSetup& setup, float rpm, float dt);
    // After a setup change: a forward gear the new gearbox lacks becomes its top gear.
    void Fit(const CarSetup& setup);

  private:
    void ShiftTo(int gear);

    int gear_ = kNeutral;
    float shiftTimer_ = 0.0f;
    float shiftTime_ = 0.15f;
};

}  // namespace vehicle
