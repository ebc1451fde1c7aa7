/*
 * Gives 2D vectors their heavier operations: lengths, angles in degrees, interpolation, stepping,
 * clamping and damped following. Most functions return a new value and keep no state between
 * calls. SmoothDamp is the exception in that its velocity lives with the caller, who passes the
 * same variable back on each step. The clamped Lerp limits t and hands over to LerpUnclamped, and
 * SignedAngle only adds a sign to Angle.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

Vector2 Vector2::PositiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity};
}
Vector2 Vector2::NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
    }
    throw std::out_of_range("Invalid Vector2 index " + std::to_string(index));
}

float Vector2::operator[](int index) const {
    // Shares the bounds check of the non-const overload. The cast is sound because the component
    // is only read and returned by value.
    return const_cast<Vector2&>(*this)[index];
}

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    float mag = Magnitude();
    if (mag > kEpsilon) return *this / mag;
    return Zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // All in double: in float, nearly parallel vectors collapse to 0 or jump by ~0.002 degrees.
    double fx = from.x, fy = from.y, tx = to.x, ty = to.y;
    // One root of the product of squared lengths gives the product of both lengths, so neither
    // input has to be normalised first.
    double denominator = std::sqrt((fx * fx + fy * fy) * (tx * tx + ty * ty));
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    double dot = (fx * tx + fy * ty) / denominator;
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    if (dot > 1.0) dot = 1.0;
    if (dot < -1.0) dot = -1.0;
    return static_cast<float>(std::acos(dot) * (180.0 / 3.14159265358979323846));
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
    // giving +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 toVector = target - current;
    float sqDist = toVector.SqrMagnitude();
    // The zero test also keeps the division below from dividing by zero. A negative delta must
    // skip the squared comparison, since squaring would hide its sign and snap to the target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sqrMag = v.SqrMagnitude();
    // For (3, 4) and a limit of 2, 25 > 4, so the result is (3, 4) / 5 * 2 = (1.2, 1.6).
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& targetIn, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x: x = 1 gives 1 / 2.715, about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = current - targetIn;
    Vector2 originalTo = targetIn;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.SqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    Vector2 target = current - change;

    // Must be computed before currentVelocity is overwritten, because both the new velocity and
    // the output depend on the incoming one.
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;

    // Overshot when the output lies past the target along the approach direction.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        // Land on the caller's target, not the capped one, and drop the velocity so the next step
        // doesn't carry past it.
        output = originalTo;
        currentVelocity = Zero();
    }
    return output;
}

bool operator==(const Vector2& a, const Vector2& b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    // Not transitive: x values 0, 0.000006 and 0.000012 match their neighbours, but the two ends
    // differ.
    return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}

}  // namespace engine
