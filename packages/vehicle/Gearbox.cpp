/*
 * Holds the current gear and a timer that ShiftTo() restarts on every change. Update() counts a
 * running shift down first and compares the engine speed with the thresholds only in a later step,
 * so automatic shifts never overlap.
 */
#include "packages/vehicle/Gearbox.h"

namespace vehicle {

namespace {
// After a downshift the engine stays this far below the upshift speed.
constexpr float kDownshiftClearance = 0.9f;
}  // namespace

float Gearbox::TotalRatio(const CarSetup& setup) const {
    if (gear_ == kReverse) return -setup.reverseRatio * setup.finalDrive;
    if (gear_ <= kNeutral || gear_ > static_cast<int>(setup.gearRatios.size())) return 0.0f;
    return setup.gearRatios[static_cast<size_t>(gear_ - 1)] * setup.finalDrive;
}

void Gearbox::SelectForward() {
    if (gear_ < 1) ShiftTo(1);
}

void Gearbox::SelectReverse() {
    if (gear_ != kReverse) ShiftTo(kReverse);
}

void Gearbox::SelectNeutral() {
    if (gear_ != kNeutral) ShiftTo(kNeutral);
}

void Gearbox::ShiftTo(int gear) {
    gear_ = gear;
    shiftTimer_ = shiftTime_;
}

void Gearbox::Update(const CarSetup& setup, float rpm, float dt) {
    // Kept because ShiftTo() has no setup at hand when a Select call starts a shift.
    shiftTime_ = setup.shiftTime;
    if (shiftTimer_ > 0.0f) {
        shiftTimer_ -= dt;
        return;
    }
    if (gear_ < 1) return;
    int top = static_cast<int>(setup.gearRatios.size());
    if (gear_ > top) return;
    if (rpm > setup.upshiftRpm && gear_ < top) {
        ShiftTo(gear_ + 1);
        return;
    }
    if (rpm >= setup.downshiftRpm || gear_ <= 1) return;
    float lower = setup.gearRatios[static_cast<size_t>(gear_ - 2)];
    float current = setup.gearRatios[static_cast<size_t>(gear_ - 1)];
    // With ratios 3 and 2, 2000 rpm in second would be 3000 in first; for an upshift at 6000 the
    // limit is 5400, so it changes down.
    if (rpm * lower / current < kDownshiftClearance * setup.upshiftRpm) ShiftTo(gear_ - 1);
}

void Gearbox::Fit(const CarSetup& setup) {
    int top = static_cast<int>(setup.gearRatios.size());
    // Reverse and neutral lie below any top gear and stay; with no forward ratios, a forward gear
    // becomes neutral.
    if (gear_ > top) gear_ = top;
    shiftTime_ = setup.shiftTime;
}

}  // namespace vehicle
