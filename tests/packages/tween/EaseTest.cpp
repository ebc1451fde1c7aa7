/*
 * Checks the easing curves against a table of expected values, along with their numbers, their
 * names and the form that maps a curve onto a range. One loop applies the same checks to each row,
 * and the row count is tied to kEaseTypeCount. A new curve therefore needs a row here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "packages/tween/EaseType.h"

using tween::EaseType;

// Every curve at fixed points: where it starts, its middle, three quarters, and its end.
TEST(EaseTest, CurvesAtFixedPoints) {
    struct Row {
        EaseType type;
        // Written out rather than taken from the enum, so that reordering the enumerators fails
        // the test instead of changing the curve a saved animation plays.
        int number;  // as saved animations store it
        float at0, at25, at50, at75, at100;
    };
    // The rows can be checked against each other. An "out" curve is its "in" curve mirrored:
    // easeOutBounce at 0.25 is 1 - 0.52734375 = 0.47265625. An "in-out" curve at 0.25 is half its
    // "in" curve at 0.5, as 0.125 / 2 = 0.0625 for cubic, except for Back and Elastic. Punch
    // returns to 0 instead of ending at 1.
    const Row rows[] = {
        // type                        no   t=0   t=0.25     t=0.5      t=0.75     t=1
        {EaseType::easeInQuad, 0, 0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f},
        {EaseType::easeOutQuad, 1, 0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f},
        {EaseType::easeInOutQuad, 2, 0.0f, 0.125f, 0.5f, 0.875f, 1.0f},
        {EaseType::easeInCubic, 3, 0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f},
        {EaseType::easeOutCubic, 4, 0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f},
        {EaseType::easeInOutCubic, 5, 0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f},
        {EaseType::easeInQuart, 6, 0.0f, 0.00390625f, 0.0625f, 0.31640625f, 1.0f},
        {EaseType::easeOutQuart, 7, 0.0f, 0.68359375f, 0.9375f, 0.99609375f, 1.0f},
        {EaseType::easeInOutQuart, 8, 0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f},
        {EaseType::easeInQuint, 9, 0.0f, 0.0009765625f, 0.03125f, 0.2373046875f, 1.0f},
        {EaseType::easeOutQuint, 10, 0.0f, 0.7626953125f, 0.96875f, 0.9990234375f, 1.0f},
        {EaseType::easeInOutQuint, 11, 0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f},
        {EaseType::easeInSine, 12, 0.0f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0f},
        {EaseType::easeOutSine, 13, 0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f},
        {EaseType::easeInOutSine, 14, 0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f},
        {EaseType::easeInExpo, 15, 0.0f, 0.0055243f, 0.03125f, 0.1767767f, 1.0f},
        {EaseType::easeOutExpo, 16, 0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f},
        {EaseType::easeInOutExpo, 17, 0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f},
        {EaseType::easeInCirc, 18, 0.0f, 0.0317542f, 0.1339746f, 0.3385622f, 1.0f},
        {EaseType::easeOutCirc, 19, 0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f},
        {EaseType::easeInOutCirc, 20, 0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f},
        {EaseType::linear, 21, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f},
        {EaseType::spring, 22, 0.0f, 0.6633367f, 1.0510158f, 0.9863451f, 1.0f},
        {EaseType::easeInBounce, 23, 0.0f, 0.02734375f, 0.234375f, 0.52734375f, 1.0f},
        {EaseType::easeOutBounce, 24, 0.0f, 0.47265625f, 0.765625f, 0.97265625f, 1.0f},
        {EaseType::easeInOutBounce, 25, 0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f},
        {EaseType::easeInBack, 26, 0.0f, -0.0641365f, -0.0876975f, 0.1825903f, 1.0f},
        {EaseType::easeOutBack, 27, 0.0f, 0.8174097f, 1.0876975f, 1.0641365f, 1.0f},
        {EaseType::easeInOutBack, 28, 0.0f, -0.0996818f, 0.5f, 1.0996818f, 1.0f},
        {EaseType::easeInElastic, 29, 0.0f, -0.0055243f, -0.015625f, 0.0883883f, 1.0f},
        {EaseType::easeOutElastic, 30, 0.0f, 0.9116117f, 1.015625f, 1.0055243f, 1.0f},
        {EaseType::easeInOutElastic, 31, 0.0f, 0.0119694f, 0.5f, 0.9880306f, 1.0f},
        {EaseType::punch, 32, 0.0f, -0.1530931f, -0.0270633f, 0.0f, 0.0f},
    };
    // Stops the test before the loop if a curve has no row.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(tween::kEaseTypeCount));
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(tween::EaseName(r.type)));
        EXPECT_EQ(static_cast<int>(r.type), r.number);
        // Going from type to name and back keeps the name table and the parser in step.
        EXPECT_EQ(tween::ParseEase(tween::EaseName(r.type)), r.type);
        const float at[] = {r.at0, r.at25, r.at50, r.at75, r.at100};
        // Multiples of 0.25 are exact in a float, so the last t is exactly 1. The range check that
        // follows allows 4e-4, this tolerance times the width of 20. Overshoot must survive there:
        // easeOutBack at 0.5 gives 10 + 20 * 1.0876975, about 31.75, beyond the end value 30.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(tween::Ease(r.type, i * 0.25f), at[i], 2e-5f) << "t=" << i * 0.25f;
        // From 10 to 30 is the same curve, stretched.
        EXPECT_NEAR(tween::Ease(r.type, 10.0f, 30.0f, 0.5f), 10.0f + 20.0f * r.at50, 4e-4f);
    }
    // Letter case is ignored, and an unknown name gives an empty result rather than a default
    // curve.
    EXPECT_EQ(tween::ParseEase("EASEOUTEXPO"), EaseType::easeOutExpo);
    EXPECT_FALSE(tween::ParseEase("easeOutWobble"));
}
