/*
 * Checks four-component vector arithmetic, the static helpers and the conversions to and from
 * shorter vectors against small results worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestSupport.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

TEST(Vector4, ArithmeticAndHelpers) {
    Vector4 a(1, 2, 3, 4), b(4, 3, 2, 1);
    EXPECT_EQ(a + b, Vector4(5, 5, 5, 5));
    EXPECT_EQ(a - b, Vector4(-3, -1, 1, 3));
    EXPECT_EQ(-a, Vector4(-1, -2, -3, -4));
    EXPECT_EQ(a * 2.0f, Vector4(2, 4, 6, 8));
    EXPECT_EQ(a / 2.0f, Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_FLOAT_EQ(Vector4::Dot(a, b), 20.0f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Magnitude(), 2.0f);
    EXPECT_EQ(Vector4(2, 0, 0, 0).Normalized(), Vector4(1, 0, 0, 0));
    // A length as small as 0.000001 normalises to zero, not to a unit vector.
    EXPECT_EQ(Vector4(0.000001f, 0, 0, 0).Normalized(), Vector4::Zero());
    EXPECT_EQ(Vector4::Lerp(a, b, 0.5f), Vector4(2.5f, 2.5f, 2.5f, 2.5f));
    // The factor is clamped: 3 counts as 1, so the result stops at b.
    EXPECT_EQ(Vector4::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Vector4::Scale(a, b), Vector4(4, 6, 6, 4));
    // The dot product is 4 * 2 = 8 and the target's squared length is 4, so the target is scaled
    // by 2.
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::Zero(), Vector4(0, 0, 0, 10), 4.0f), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4::Min(a, b), Vector4(1, 2, 2, 1));
    EXPECT_EQ(Vector4::Max(a, b), Vector4(4, 3, 3, 4));
    EXPECT_FLOAT_EQ(a[3], 4.0f);
    EXPECT_THROW(a[4], std::out_of_range);
    // Equality has a tolerance: a difference of 0.000001 in w still counts as equal, 0.0001 does
    // not.
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) != Vector4(1, 2, 3, 4.0001f));
}

TEST(Vector4, ConvertsExplicitlyFromLowerDimensions) {
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(Vector2(1, 2)), Vector4(1, 2, 0, 0));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(static_cast<Vector2>(Vector4(1, 2, 3, 4)), Vector2(1, 2));
}

}  // namespace
