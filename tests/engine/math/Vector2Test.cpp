/*
 * Checks the 2D vector type: arithmetic, the geometric helpers and the damped spring SmoothDamp.
 * Most cases are small sums that can be checked by hand, often built on the 3-4-5 triangle.
 * SmoothDamp also keeps its velocity in a variable of the caller, which the last test inspects
 * after each step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestSupport.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

using engine::Mathf;
using engine::Vector2;

namespace {

TEST(Vector2, ArithmeticIncludingComponentWise) {
    Vector2 a(1, 2), b(3, -4);
    EXPECT_EQ(a + b, Vector2(4, -2));
    EXPECT_EQ(a - b, Vector2(-2, 6));
    EXPECT_EQ(-a, Vector2(-1, -2));
    EXPECT_EQ(a * 3.0f, Vector2(3, 6));
    EXPECT_EQ(3.0f * a, Vector2(3, 6));
    EXPECT_EQ(a / 2.0f, Vector2(0.5f, 1));
    // Vector times vector works component by component and is not a dot product, which has its own
    // function.
    EXPECT_EQ(a * b, Vector2(3, -8));
    EXPECT_EQ(b / a, Vector2(3, -2));
    EXPECT_EQ(Vector2::Scale(a, b), Vector2(3, -8));
    // Equality allows a small error: a difference of about 1e-6 passes, and 1e-4 does not.
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
    EXPECT_TRUE(Vector2(1, 2) != Vector2(1.0001f, 2));
    EXPECT_FLOAT_EQ(b[1], -4.0f);
    EXPECT_THROW(b[2], std::out_of_range);
    EXPECT_EQ(Vector2::Up(), Vector2(0, 1));
    EXPECT_EQ(Vector2::Right(), Vector2(1, 0));
}

TEST(Vector2, GeometryHelpers) {
    EXPECT_FLOAT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector2(3, 4).Normalized(), Vector2(0.6f, 0.8f));
    // Too short to have a usable direction, so the result is zero rather than a unit vector made
    // from noise.
    EXPECT_EQ(Vector2(0.000001f, 0).Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot(Vector2(1, 2), Vector2(3, 4)), 11.0f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(1, 1)), 45.0f, 1e-4f);
    // Counter-clockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(10, 20), 1.5f), Vector2(10, 20));
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2(0, 0), Vector2(10, 20), 1.5f), Vector2(15, 30));
    // The distance is 5, so a step of 2.5 covers half of (3, 4).
    EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(30, 40), 5.0f), Vector2(3, 4));
    EXPECT_EQ(Vector2::Min(Vector2(1, 5), Vector2(2, -5)), Vector2(1, -5));
    EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(2, -5)), Vector2(2, 5));
}

TEST(Vector2, SmoothDampMatchesScalarAndStopsAtTarget) {
    Vector2 velocity;
    Vector2 out = Vector2::SmoothDamp(Vector2(0, 0), Vector2(10, 0), velocity, 1.0f, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(out.x, 0.172634f, 1e-4f);
    EXPECT_NEAR(velocity.x, 3.275789f, 1e-4f);
    EXPECT_FLOAT_EQ(out.y, 0.0f);

    // At speed 5 a 0.1 step could carry it far past the 0.01 that is left. It must stop on the
    // target and clear the velocity, or the next call would start moving again.
    velocity = Vector2(5, 0);
    out = Vector2::SmoothDamp(Vector2(9.99f, 0), Vector2(10, 0), velocity, 0.1f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(out, Vector2(10, 0));
    EXPECT_EQ(velocity, Vector2::Zero());
}

}  // namespace
