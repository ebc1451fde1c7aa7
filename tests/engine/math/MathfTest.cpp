/*
 * Checks the scalar helpers in Mathf, largely through tables of inputs with expected results. The
 * cases gather where such functions tend to slip: negative input, wrap-around at 360 degrees, an
 * empty range, a zero time step, ties in rounding and values too large for an int. Failure
 * messages in most table loops print the inputs, since the line number alone does not tell which
 * row failed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

// Two arguments in call order, then the result.
struct Case2 {
    float a, b, expected;
};
// Three arguments in call order, then the result; for the interpolations c is t, for the
// MoveTowards tests it is the largest step.
struct Case3 {
    float a, b, c, expected;
};

TEST(Mathf, Constants) {
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_LT(Mathf::Epsilon, std::numeric_limits<float>::min());  // a denormal, not FLT_EPSILON
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

// The result takes the sign of the length, unlike fmod: -725 in 360 is floored to -3 whole turns,
// and -725 + 1080 = 355.
TEST(Mathf, RepeatWrapsIntoZeroToLength) {
    const Case2 cases[] = {
        {3.0f, 2.0f, 1.0f},  {-1.0f, 3.0f, 2.0f},    {370.0f, 360.0f, 10.0f},   {-10.0f, 360.0f, 350.0f},
        {0.0f, 5.0f, 0.0f},  {5.0f, 5.0f, 0.0f},     {2.5f, 1.0f, 0.5f},        {-0.5f, 1.0f, 0.5f},
        {-3.0f, 3.0f, 0.0f}, {720.0f, 360.0f, 0.0f}, {-725.0f, 360.0f, 355.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " mod " << c.b;
    // Float rounding never takes the result outside [0, length]: 0.9 / 0.1 rounds to 9, and
    // 0.9 - 9 * 0.1 is a hair below zero in float.
    EXPECT_GE(Mathf::Repeat(0.9f, 0.1f), 0.0f);
    EXPECT_GE(Mathf::Repeat(-3.8000002f, 0.1f), 0.0f);
    // In float, 360 - 1e-8 rounds to 360 itself, so the upper bound has to include the length.
    float r = Mathf::Repeat(-1e-8f, 360.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LE(r, 360.0f);
}

// The motion repeats every two lengths. For 4 with length 3, the position in the period of 6 is 4,
// one past the turn, so the result is 3 - 1 = 2.
TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    const Case2 cases[] = {
        {0.0f, 3.0f, 0.0f}, {1.0f, 3.0f, 1.0f},  {3.0f, 3.0f, 3.0f}, {4.0f, 3.0f, 2.0f}, {6.0f, 3.0f, 0.0f},
        {7.0f, 3.0f, 1.0f}, {-1.0f, 3.0f, 1.0f}, {2.5f, 2.0f, 1.5f}, {9.5f, 2.0f, 1.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << ", " << c.b;
}

// Results lie above -180 and up to 180, so a half turn comes out as +180 whichever way it is
// given. From 0 to 181 the short way is 181 - 360 = -179.
TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    const Case2 cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
        {1080.0f, 90.0f, 90.0f}, {0.0f, 540.0f, 180.0f}, {90.0f, -90.0f, 180.0f}, {0.0f, 181.0f, -179.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
}

// The start plus a share of the short difference, not wrapped afterwards: 350 to 10 differs by 20,
// so halfway is 360, not 0. Even at t = 1 the result can be another name for the target, as 190
// comes out as -170.
TEST(Mathf, LerpAngleTakesShorterWayAndClampsT) {
    const Case3 cases[] = {
        {0.0f, 90.0f, 0.5f, 45.0f},   {350.0f, 10.0f, 0.5f, 360.0f}, {10.0f, 350.0f, 0.5f, 0.0f},
        {0.0f, 180.0f, 0.5f, 90.0f},  {0.0f, -180.0f, 0.5f, 90.0f},  {0.0f, 190.0f, 1.0f, -170.0f},
        {0.0f, 270.0f, 2.0f, -90.0f}, {-90.0f, 90.0f, 0.5f, 0.0f},   {30.0f, 60.0f, -1.0f, 30.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.c), c.expected, 1e-4f)
            << c.a << " -> " << c.b << " at " << c.c;
}

TEST(Mathf, LerpAndInverseLerp) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);

    // The range may run downward: (2.5 - 10) / (0 - 10) = 0.75. An empty range gives 0 instead of
    // dividing by zero.
    const Case3 cases[] = {
        {0.0f, 10.0f, 5.0f, 0.5f},  {10.0f, 0.0f, 2.5f, 0.75f}, {0.0f, 10.0f, 15.0f, 1.0f},
        {0.0f, 10.0f, -5.0f, 0.0f}, {5.0f, 5.0f, 5.0f, 0.0f},   {5.0f, 5.0f, 9.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.c), c.expected);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    const Case3 cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {0.0f, 10.0f, 20.0f, 10.0f},
        {10.0f, 0.0f, 3.0f, 7.0f}, {0.0f, 10.0f, -3.0f, -3.0f},  // a negative step moves away
        {5.0f, 5.0f, 1.0f, 5.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected);
}

// The short way from 0 to 270 is -90, so a step of 10 ends at -10. A step longer than the distance
// stops at the target.
TEST(Mathf, MoveTowardsAngleGoesAroundTheShortWay) {
    const Case3 cases[] = {
        {350.0f, 10.0f, 5.0f, 355.0f},
        {350.0f, 10.0f, 30.0f, 10.0f},  // arriving returns the target as given, not 370
        {0.0f, 270.0f, 10.0f, -10.0f},
        {10.0f, 20.0f, 100.0f, 20.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Mathf::MoveTowardsAngle(c.a, c.b, c.c), c.expected, 1e-4f);
}

TEST(Mathf, SmoothStep) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.0f, 0.0f, 0.25f), 8.4375f);
}

// The velocity goes in and comes out changed, so a case holds it twice: before the step and after
// it.
struct SmoothDampCase {
    float current, target, velocity, smoothTime, maxSpeed, deltaTime;
    float expectedOutput, expectedVelocity;
};

// First row by hand: the rate is 2 / smoothTime = 2, so x = 2 * 0.1 = 0.2 and the decay 1 / (1 + x
// + 0.48x² + 0.235x³) is 0.818947. The output is 10 - (10 + 2) * 0.818947 = 0.172634 and the
// velocity 4 * 0.818947 = 3.275789. In the second row the change of 10 is capped at 2, which makes
// both results a fifth of these.
TEST(Mathf, SmoothDampMatchesTheSpringFormula) {
    const float inf = Mathf::Infinity;
    // Expected values: the spring formula evaluated step by step in double precision.
    const SmoothDampCase cases[] = {
        {0.0f, 10.0f, 0.0f, 1.0f, inf, 0.1f, 0.172634f, 3.275789f},
        // maxSpeed 2: the change is capped at maxSpeed * smoothTime.
        {0.0f, 10.0f, 0.0f, 1.0f, 2.0f, 0.1f, 0.034527f, 0.655158f},
        {0.0f, 10.0f, 3.0f, 0.5f, inf, 0.02f, 0.084863f, 5.502255f},
        {5.0f, -5.0f, 0.0f, 0.3f, inf, 1.0f / 60.0f, 4.944080f, -6.629387f},
        {10.0f, 0.0f, -20.0f, 1.0f, inf, 0.5f, 3.683241f, -7.366483f},
        {9.99f, 10.0f, 5.0f, 0.1f, inf, 0.1f, 10.0f, 0.0f},          // would overshoot: pinned to the target
        {0.0f, 10.0f, 0.0f, 0.0f, inf, 0.1f, 9.999989f, 0.212549f},  // smoothTime floored at 0.0001
    };
    for (const auto& c : cases) {
        // SmoothDamp writes the new velocity through its argument, and the case is const, so it
        // works on a copy.
        float velocity = c.velocity;
        float out = Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
        EXPECT_NEAR(out, c.expectedOutput, 1e-4f) << c.current << " -> " << c.target;
        EXPECT_NEAR(velocity, c.expectedVelocity, 1e-4f) << c.current << " -> " << c.target;
    }
}

// The velocity written by one step feeds the next; resetting it would make each step start from
// rest. The first ten steps check the path, the rest that it settles.
TEST(Mathf, SmoothDampCarriesVelocityAndConverges) {
    float current = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 10; ++i)
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(current, 5.929197f, 1e-3f);
    EXPECT_NEAR(velocity, 5.427737f, 1e-3f);
    for (int i = 0; i < 1000; ++i) {
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
        // Checked at each step, because an overshoot that later swings back would not show in the
        // final value.
        ASSERT_LE(current, 10.0f);
    }
    EXPECT_NEAR(current, 10.0f, 1e-4f);
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeStaysFinite) {
    float velocity = 0.0f;
    // Already at the target with no time passing, a velocity computed as distance over deltaTime
    // would be 0 / 0, hence the NaN check.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_FALSE(std::isnan(velocity));
    velocity = 2.0f;
    // Away from the target, a zero step must change neither position nor velocity.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(1.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(velocity, 2.0f);
}

TEST(Mathf, SmoothDampAngleHeadsTheShortWayRound) {
    float velocity = 0.0f;
    float out = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
    // The same step as a plain SmoothDamp from 350 to 370.
    EXPECT_NEAR(out, 351.231231f, 1e-3f);
    // A positive velocity shows the angle climbing through 360; the long way round would run
    // downward.
    EXPECT_NEAR(velocity, 21.450021f, 1e-3f);
}

TEST(Mathf, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.5f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, RoundsHalfToEven) {
    // Ties go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2. The -0.0 expected for -0.5 also
    // matches plain 0, so the sign of zero is not checked.
    const struct {
        float value;
        float rounded;
    } cases[] = {
        {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},        {3.5f, 4.0f}, {-0.5f, -0.0f},
        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4f, 2.0f},        {2.6f, 3.0f}, {-2.6f, -3.0f},
        {10.5f, 10.0f}, {11.5f, 12.0f}, {0.49999997f, 0.0f},  // adding 0.5 in float would round this up to 1
        {0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
}

// Floor goes toward negative infinity where a plain cast cuts toward zero: -0.5 gives -1, not 0.
TEST(Mathf, FloorAndCeilToInt) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_EQ(Mathf::Floor(-1.5f), -2.0f);
    EXPECT_EQ(Mathf::Ceil(-1.5f), -1.0f);
    // Out of range saturates rather than being undefined.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    // NaN is on neither side of the range, so no bound fits and it has a result of its own, 0.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, ClampMinMaxAbs) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(1.0f, 0.0f, 3.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-7, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, -1), 2);
    EXPECT_EQ(Mathf::Min({4.0f, -2.0f, 7.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({4.0f, -2.0f, 7.0f}), 7.0f);
    // An empty list gives 0 instead of reading a first element that is not there.
    EXPECT_EQ(Mathf::Max({}), 0.0f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(-3.5f), 3.5f);
}

// The allowed gap grows with the values: 0.5 passes at a million, while 0.00001 is too much at 1.
// Next to 0 there is almost no slack, so 1e-7 already differs.
TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative to the magnitude
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
}

TEST(Mathf, ElementaryFunctions) {
    EXPECT_NEAR(Mathf::Sin(Mathf::PI / 2.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Mathf::Cos(Mathf::PI), -1.0f, 1e-6f);
    // Atan2 takes y first: y 1 and x -1 point up and left, at 135 degrees.
    EXPECT_NEAR(Mathf::Atan2(1.0f, -1.0f) * Mathf::Rad2Deg, 135.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Mathf::Sqrt(16.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    // The value comes first and the base second: 2 to the power 3 is 8.
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
}

TEST(Mathf, GammaCurvesRoundTrip) {
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7f);  // linear toe
    // The samples cover both parts of the curve: 0.001 and 0.03 lie on the straight toe, the
    // others on the power part.
    for (float v : {0.001f, 0.03f, 0.2f, 0.5f, 0.9f})
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
}

}  // namespace
