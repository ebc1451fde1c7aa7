/*
 * Supplies the 3D counterparts of the vector operations: measuring, interpolating, stepping,
 * projecting, reflecting and damped following. Results come back by value and nothing is
 * remembered between calls, apart from the velocity that SmoothDamp updates in the caller's
 * variable. Functions that divide by a length first handle the zero case, each with its own
 * fallback. Equality is a distance test, not a bitwise one.
 */
#include "engine/math/Vector3.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

Vector3 Vector3::PositiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
}
Vector3 Vector3::NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
    }
    throw std::out_of_range("Invalid Vector3 index " + std::to_string(index));
}

float Vector3::operator[](int index) const {
    // Forwards to the mutable overload so that both throw for the same indices; nothing is written
    // through the cast.
    return const_cast<Vector3&>(*this)[index];
}

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    float mag = Magnitude();
    if (mag > kEpsilon) return *this / mag;
    return Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // All in double: in float, nearly parallel vectors collapse to 0 or jump by ~0.002 degrees.
    double fx = from.x, fy = from.y, fz = from.z, tx = to.x, ty = to.y, tz = to.z;
    double denominator = std::sqrt((fx * fx + fy * fy + fz * fz) * (tx * tx + ty * ty + tz * tz));
    // Compares the product of the two lengths, not each length alone: two vectors of length 1e-8
    // give 1e-16 and return 0, which also avoids dividing by zero.
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    double dot = (fx * tx + fy * ty + fz * tz) / denominator;
    // Keeps acos within its domain when rounding leaves parallel or opposite vectors slightly
    // outside [-1, 1].
    if (dot > 1.0) dot = 1.0;
    if (dot < -1.0) dot = -1.0;
    return static_cast<float>(std::acos(dot) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only picks the sign; the size is the full angle between the vectors, not one
    // measured around the axis. Cross(Forward, Right) is Up, so with axis Up the result is +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toVector = target - current;
    float sqDist = toVector.SqrMagnitude();
    // Within reach, the exact target is returned, so repeated steps do arrive. From the origin to
    // (0, 3, 4) with delta 1, 25 > 1, so the step is (0, 0.6, 0.8); delta -1 gives (0, -0.6,
    // -0.8).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqrMag = v.SqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be unit length: (2, 3, 4) onto (0, 2,
    // 0) is (0, 2, 0) * 6 / 4 = (0, 3, 0).
    return onNormal * Dot(v, onNormal) / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return v;
    // Removes the part of v along the normal, so (2, 3, 4) with normal (0, 2, 0) leaves (2, 0, 4).
    return v - planeNormal * Dot(v, planeNormal) / sqrMag;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Twice the normal component is taken away, which flips it: (1, -1, 0) on normal (0, 1, 0) has
    // factor 2 and becomes (1, 1, 0).
    float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - targetIn;
    Vector3 originalTo = targetIn;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.SqrMagnitude();
    // Capping the remaining offset limits the speed while keeping its direction. With maxSpeed 3
    // and smoothTime 0.5, an offset of length 10 shrinks to 1.5.
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    Vector3 target = current - change;

    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;

    // Overshot when the output lies past the target along the approach direction.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        // The check and this snap use originalTo because target may have been moved closer by the
        // cap.
        output = originalTo;
        currentVelocity = Zero();
    }
    return output;
}

bool operator==(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}

}  // namespace engine
