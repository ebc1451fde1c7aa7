/*
 * Checks the torque curve and the gearbox on their own, with no runtime or car. The gearbox test
 * is one long sequence on a single Gearbox: each step starts from the gear and shift pause the
 * last one left, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "packages/vehicle/Gearbox.h"
#include "packages/vehicle/TorqueCurve.h"

using vehicle::CarSetup;
using vehicle::Gearbox;
using vehicle::TorqueCurve;

// 2500 rpm is half way from 1000 to 4000, so the torque is half way from 200 to 300; 5000 likewise
// gives 270, between 300 and 240.
TEST(TorqueCurveTest, IsLinearBetweenPointsAndFlatBeyondTheEnds) {
    TorqueCurve curve({{4000.0f, 300.0f}, {1000.0f, 200.0f}, {6000.0f, 240.0f}});  // any order
    struct Case {
        float rpm, torque;
    };
    // rpm -> N m
    for (Case c : {Case{0.0f, 200.0f}, Case{1000.0f, 200.0f}, Case{2500.0f, 250.0f}, Case{4000.0f, 300.0f},
                   Case{5000.0f, 270.0f}, Case{9000.0f, 240.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.rpm), c.torque) << c.rpm;
    EXPECT_FLOAT_EQ(curve.PeakTorque(), 300.0f);
    EXPECT_EQ(TorqueCurve().Evaluate(3000.0f), 0.0f);
    EXPECT_FALSE(TorqueCurve::Problem({{1000.0f, -1.0f}}).empty());
}

TEST(GearboxTest, ShiftsUpAndDownByEngineSpeedWithAPauseForEachShift) {
    CarSetup setup;
    Gearbox box;
    EXPECT_EQ(box.Gear(), Gearbox::kNeutral);
    EXPECT_EQ(box.TotalRatio(setup), 0.0f);
    box.SelectForward();
    EXPECT_EQ(box.Gear(), 1);
    EXPECT_TRUE(box.Shifting());
    EXPECT_FLOAT_EQ(box.TotalRatio(setup), setup.gearRatios[0] * setup.finalDrive);

    // Ten updates make 0.2 s, enough for the pause after SelectForward or a shift to run out.
    const float dt = 0.02f;
    // While a shift is under way nothing else changes.
    box.Update(setup, setup.upshiftRpm + 100.0f, dt);
    EXPECT_EQ(box.Gear(), 1);
    for (int k = 0; k < 10; ++k) box.Update(setup, 3000.0f, dt);
    EXPECT_FALSE(box.Shifting());
    box.Update(setup, setup.upshiftRpm + 100.0f, dt);
    EXPECT_EQ(box.Gear(), 2);
    for (int k = 0; k < 10; ++k) box.Update(setup, 3000.0f, dt);
    box.Update(setup, setup.downshiftRpm - 100.0f, dt);
    EXPECT_EQ(box.Gear(), 1);
    for (int k = 0; k < 10; ++k) box.Update(setup, setup.downshiftRpm - 100.0f, dt);
    EXPECT_EQ(box.Gear(), 1);  // never below first by itself

    // Top gear stays top.
    for (int k = 0; k < 200; ++k) box.Update(setup, setup.upshiftRpm + 100.0f, dt);
    EXPECT_EQ(box.Gear(), static_cast<int>(setup.gearRatios.size()));

    box.SelectReverse();
    EXPECT_EQ(box.Gear(), Gearbox::kReverse);
    // The sign carries the direction: reverse has a negative total ratio, neutral has zero.
    EXPECT_FLOAT_EQ(box.TotalRatio(setup), -setup.reverseRatio * setup.finalDrive);
    for (int k = 0; k < 50; ++k) box.Update(setup, setup.upshiftRpm + 100.0f, dt);
    EXPECT_EQ(box.Gear(), Gearbox::kReverse);

    // A smaller gearbox brings a higher gear down to its own top.
    box.SelectForward();
    for (int k = 0; k < 200; ++k) box.Update(setup, setup.upshiftRpm + 100.0f, dt);
    setup.gearRatios = {3.0f, 1.5f};
    box.Fit(setup);
    // Only two ratios are left, so second is now the top gear.
    EXPECT_EQ(box.Gear(), 2);
}
