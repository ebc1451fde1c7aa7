#pragma once

namespace engine {

// 2D vector (UI positions, sizes, texture coordinates). Y is up.
struct Vector2 {
    // Below this length a vector normalises to zero.
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static Vector2 PositiveInfinity();
    static Vector2 NegativeInfinity();

    // Throws std::out_of_range for an index other than 0 or 1.
    float& operator[](int index);
    float operator[](int index) const;

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const;
    // Unit vector in the same direction, or zero when shorter than kEpsilon.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }

    Vector2& operator+=(const Vector2& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector2 Normalize(const Vector2& v) { return v.Normalized(); }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Rotated 90 degrees counter-clockwise.
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // See Mathf::SmoothDamp; the speed cap applies to the vector's length.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

inline Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
// Component-wise, as the commercial engine's 2D vector offers.
inline Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
inline Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
// Approximate: the squared length of the difference is below 1e-10.
bool operator==(const Vector2& a, const Vector2& b);
inline bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

}  // namespace engine
