#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Unit quaternion (x, y, z, w) for rotations in the engine's left-handed space. A positive angle
// turns clockwise as seen from the tip of the axis looking back at the origin:
// AngleAxis(90, Up) * Forward == Right (a positive yaw turns right).
// Euler angles are degrees, applied Z first, then X, then Y: Euler(x, y, z) ==
// AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
struct Quaternion {
    // operator== treats rotations as equal when their dot product exceeds 1 - kEpsilon.
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Default-constructed quaternions are the identity (not the degenerate all-zero value).
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Throws std::out_of_range for an index outside 0..3.
    float& operator[](int index);
    float operator[](int index) const;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Euler angles (degrees) that Euler() turns back into this rotation, each in [0, 360); values a
    // hair below 0 stay slightly negative rather than jumping to ~360. Pitch (x) comes out in
    // [0, 90] or [270, 360); at +-90 pitch the yaw carries all of the turn and roll is 0.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }

    // Identity for a (nearly) zero axis; the axis need not be unit length.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Angle in [0, 360] degrees; Right as the axis of an identity rotation.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // Rotation whose +Z faces `forward` and whose +Y lies in the plane of forward and `up`.
    // Identity for a zero forward. When up is parallel to forward, the shortest rotation from
    // +Z to forward (FromToRotation) is used instead.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // Shortest rotation turning the direction `from` to `to`. Identity if either is zero; for opposite
    // directions, a half turn about an axis perpendicular to `from`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // The conjugate: the inverse of a unit quaternion.
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation along the shorter arc, normalised; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from `from` toward `to` by at most maxDegreesDelta; a negative delta turns away.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Unit length; the identity for a (nearly) zero quaternion.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }
};

// Composition: (a * b) * v == a * (b * v), so b is applied first.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
// Approximate, and sign-sensitive like the commercial engine: q and -q (the same rotation) compare unequal.
inline bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
