/*
 * Defines a plain four-float value type with its arithmetic, so small operations can be inlined
 * while the longer ones are defined out of line. The compound operators, Normalize and the member
 * Scale change the vector in place; the free operators and static functions return a new one.
 * Equality is a tolerance test, not a bitwise one.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// 4D vector: homogeneous points, planes (normal, distance), shader parameters.
struct Vector4 {
    // Serves twice: as the length at or below which Normalized gives zero and, squared, as the
    // limit in operator==.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Leaves w at 0, which in homogeneous coordinates means a direction that translation does not
    // move; a point needs w = 1 passed explicitly.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // Explicit both ways so dropped components are always visible in the code.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(const Vector2& v, float z_ = 0.0f, float w_ = 0.0f)
        : x(v.x), y(v.y), z(z_), w(w_) {}
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Vector4 PositiveInfinity();
    static Vector4 NegativeInfinity();

    // Throws std::out_of_range for an index outside 0..3.
    float& operator[](int index);
    // Returns a copy, so writing through an index needs a non-const vector.
    float operator[](int index) const;

    // Saves the square root when only comparing lengths; the limit must then be squared too, as
    // MoveTowards does.
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const;
    // Unit vector in the same direction, or zero when shorter than kEpsilon.
    Vector4 Normalized() const;
    // A vector too short to have a direction becomes zero here instead of keeping its old value.
    void Normalize() { *this = Normalized(); }
    void Scale(const Vector4& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }

    Vector4& operator+=(const Vector4& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        w += v.w;
        return *this;
    }
    Vector4& operator-=(const Vector4& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        w -= v.w;
        return *this;
    }
    Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // The divisor is not tested; callers such as Normalized check the length before they divide.
    Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }

    static float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Normalize(const Vector4& v) { return v.Normalized(); }
    // Zero when b is zero.
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
    // Component by component, unlike Dot, which sums the products: (1, 2, 3, 4) by (2, 2, 0, 1)
    // gives (2, 4, 0, 4).
    static Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

inline Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
inline Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Approximate: the squared length of the difference is below 1e-10.
bool operator==(const Vector4& a, const Vector4& b);
// Defined as the negation so that exactly one of == and != holds for a pair, with the same
// tolerance.
inline bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

}  // namespace engine
