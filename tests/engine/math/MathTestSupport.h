/*
 * Shared helpers for the math tests: printers that make values readable in failure messages, and
 * comparisons with a tolerance. The comparisons return an AssertionResult, so EXPECT_TRUE around
 * one prints both values when it fails.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Readable failure messages for the math types.
namespace engine {
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// Prints row by row, with a semicolon after each of the first three rows and brackets around the
// whole.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    for (int row = 0; row < 4; ++row) {
        *os << (row == 0 ? "[" : " ");
        for (int col = 0; col < 4; ++col) *os << m(row, col) << (col < 3 ? ", " : "");
        *os << (row == 3 ? "]" : ";");
    }
}
}  // namespace engine

namespace mathtest {

inline testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                     float tolerance = 1e-4f) {
    // Each component is checked by itself, so the distance between the vectors may be somewhat
    // more than the tolerance. A NaN component fails, since its comparison is false.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << testing::PrintToString(expected);
}

// The same rotation: q and -q both count.
inline testing::AssertionResult SameRotation(const engine::Quaternion& actual,
                                             const engine::Quaternion& expected, float tolerance = 1e-5f) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // and the absolute value makes q and -q equal. The default tolerance of 1e-5 lets through
    // about half a degree. Both inputs must have unit length, or the dot product says nothing
    // about the angle.
    float dot = std::fabs(engine::Quaternion::Dot(actual, expected));
    if (dot > 1.0f - tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not the rotation "
                                       << testing::PrintToString(expected) << " (|dot| " << dot << ")";
}

inline testing::AssertionResult NearMatrix(const engine::Matrix4x4& actual, const engine::Matrix4x4& expected,
                                           float tolerance = 1e-4f) {
    // Stops at the first element that differs, in row order, and names its position.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (std::fabs(actual(row, col) - expected(row, col)) > tolerance)
                return testing::AssertionFailure()
                       << "element (" << row << ", " << col << ") differs: " << testing::PrintToString(actual)
                       << " vs " << testing::PrintToString(expected);
    return testing::AssertionSuccess();
}

}  // namespace mathtest
