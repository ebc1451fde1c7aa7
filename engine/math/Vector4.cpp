/*
 * Holds the Vector4 operations that need a square root, a range check or the Mathf helpers.
 * Distance and Normalized go through Magnitude, Lerp clamps and hands over to LerpUnclamped, and
 * the const index operator reuses the mutable one. The functions that divide by a length first
 * test it, so a zero vector gives a defined result.
 */
#include "engine/math/Vector4.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

Vector4 Vector4::PositiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
}
Vector4 Vector4::NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
            Mathf::NegativeInfinity};
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
    }
    throw std::out_of_range("Invalid Vector4 index " + std::to_string(index));
}

float Vector4::operator[](int index) const {
    // The cast only lets both overloads share one switch; the element is returned by value, so the
    // const object cannot be changed through it.
    return const_cast<Vector4&>(*this)[index];
}

float Vector4::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const {
    float mag = Magnitude();
    if (mag > kEpsilon) return *this / mag;
    return Zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // A t outside 0..1 extrapolates: from 2 to 4 with t = 1.5 gives 5.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 toVector = target - current;
    float sqDist = toVector.SqrMagnitude();
    // Covers arrival and overshoot, and keeps a zero distance out of the division below. With 10
    // to go, a step of 12 returns target (100 <= 144) and a step of 3 moves 3. A negative step
    // skips the second test and moves away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return Zero();
    // For a = (2, 2, 0, 0) and b = (4, 0, 0, 0) the factor is 8 / 16, giving (2, 0, 0, 0); b need
    // not be a unit vector.
    return b * (Dot(a, b) / sqrMag);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).SqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}

}  // namespace engine
