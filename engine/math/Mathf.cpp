/*
 * Implements the scalar helpers for rounding, wrapping, easing, damping and sRGB curves. Rounding
 * works in double and saturates only when an int is wanted. The angle functions use Repeat over
 * 360 and fold the result to the shorter way round, then hand over to their linear counterparts or
 * step directly. Nothing is stored between calls; SmoothDamp's velocity lives with the caller.
 */
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Converts without undefined behaviour: out-of-range values saturate, NaN becomes 0.
int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because casting an out-of-range double to int is
    // undefined.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Round half to even, independent of the floating-point rounding mode. Double holds every
// float exactly, so the halfway test is exact.
double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // Since floor goes down for negatives too, diff is never negative: -2.5 gives floor -3 and
    // diff 0.5, and as -3 is odd the result is -2.
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values) result = Min(result, v);
    return result;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Starting from the first element rather than 0 keeps the maximum of an all-negative list
    // right.
    float result = *values.begin();
    for (float v : values) result = Max(result, v);
    return result;
}

float Mathf::Round(float f) {
    // copysign keeps -0 for values in [-0.5, 0).
    return std::copysign(static_cast<float>(RoundHalfEven(f)), f);
}

int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(static_cast<double>(f)));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(static_cast<double>(f)));
}
int Mathf::RoundToInt(float f) {
    return SaturateToInt(RoundHalfEven(f));
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Also works for a descending range: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

float Mathf::Repeat(float t, float length) {
    // The clamp absorbs rounding: Repeat(-1e-8, 360) would otherwise come out as exactly 360 or above.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half of the doubled range back: with length 3, t = 4 gives 3 - 1 = 2.
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 exceeds 180 and becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids overshoot and leftover rounding error. A negative maxDelta
    // can't pass this test.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given; otherwise the result continues from current's
    // own turn. From 350 to 10, a maxDelta of 30 returns 10 but exactly 20 returns 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Game Programming Gems 4, 1.10: a polynomial fit of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;

    // Limits speed by shortening the gap the spring sees: maxSpeed 10 with smoothTime 0.5 allows a
    // gap of 5. The working target moves to match, so originalTo keeps the real one.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // True when the step passed the real target from either side, or when already resting on it.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // The commercial engine writes (output - originalTo) / deltaTime here, which is 0 for any
        // positive deltaTime but NaN for a paused frame (deltaTime 0) at rest; 0 keeps a paused camera sane.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Restates the target as the nearest equivalent angle, so 350 towards 10 damps towards 370
    // instead of running back through 180.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term keeps the right side above zero, without which the strict comparison would
    // call 0 and 0 different.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
    // From 1 upwards a plain power takes over; both branches approach 1 there, so the curve has no
    // jump.
    return std::pow(value, 2.2f);
}

float Mathf::LinearToGammaSpace(float value) {
    // Negatives are cut to 0 here, while GammaToLinearSpace keeps their sign, so they don't
    // survive a round trip.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    return std::pow(value, 1.0f / 2.2f);
}

}  // namespace engine
