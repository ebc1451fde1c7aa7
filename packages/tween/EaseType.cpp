/*
 * Computes easing curves and translates between curves and their names. Ease maps progress t to an
 * eased fraction, and its four-argument form scales that fraction onto a range. EaseName and
 * ParseEase share one name table indexed by the enum's numeric value, so the enum, the table and
 * kEaseTypeCount have to change together. Nothing here keeps state, and t is not clamped, so
 * callers pass 0..1.
 */
#include "packages/tween/EaseType.h"

#include <array>
#include <cctype>
#include <cmath>

namespace tween {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas, each touching 1 where it meets the next. The first reaches 1 at t = 1/2.75,
// because 7.5625 is 2.75 squared. The second is centred on 1.5/2.75 and dips to 0.75; at its
// edges, 0.5/2.75 away, it adds 0.25 and is back at 1. The later dips reach 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Two mirrored halves that meet at 0.5. With power 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
// 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

// Entry i names the enumerator with value i. A missing entry would still compile and leave an
// empty name at the end, so keep the order and length in step with EaseType.
constexpr std::array<std::string_view, kEaseTypeCount> kNames = {
    "easeInQuad",    "easeOutQuad",    "easeInOutQuad",    "easeInCubic",   "easeOutCubic",  "easeInOutCubic",
    "easeInQuart",   "easeOutQuart",   "easeInOutQuart",   "easeInQuint",   "easeOutQuint",  "easeInOutQuint",
    "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInExpo",    "easeOutExpo",   "easeInOutExpo",
    "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "linear",        "spring",        "easeInBounce",
    "easeOutBounce", "easeInOutBounce", "easeInBack",      "easeOutBack",   "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch"};

}  // namespace

float Ease(EaseType type, float t) {
    constexpr float back = 1.70158f;
    constexpr float backInOut = back * 1.525f;
    switch (type) {
        case EaseType::easeInQuad: return t * t;
        case EaseType::easeOutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case EaseType::easeInOutQuad: return InOutPower(t, 2.0f);
        case EaseType::easeInCubic: return t * t * t;
        case EaseType::easeOutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case EaseType::easeInOutCubic: return InOutPower(t, 3.0f);
        case EaseType::easeInQuart: return std::pow(t, 4.0f);
        case EaseType::easeOutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case EaseType::easeInOutQuart: return InOutPower(t, 4.0f);
        case EaseType::easeInQuint: return std::pow(t, 5.0f);
        case EaseType::easeOutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
        case EaseType::easeInOutQuint: return InOutPower(t, 5.0f);
        case EaseType::easeInSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case EaseType::easeOutSine: return std::sin(t * kPi / 2.0f);
        case EaseType::easeInOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
        // exactly 0; the other expo curves pin their ends for the same reason.
        case EaseType::easeInExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case EaseType::easeOutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseType::easeInOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        // fmax keeps a slightly negative difference from rounding out of sqrt, which would return
        // NaN.
        case EaseType::easeInCirc: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case EaseType::easeOutCirc: return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case EaseType::easeInOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                            : (std::sqrt(std::fmax(0.0f, 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f))) + 1.0f) / 2.0f;
        case EaseType::linear: return t;
        case EaseType::spring:
            // A quick rise that overshoots and settles, ending exactly on 1.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                   (1.0f + 1.2f * (1.0f - t));
        // The in form is the out form run backwards and flipped, so OutBounce is the one place
        // that holds the bounce shape.
        case EaseType::easeInBounce: return 1.0f - OutBounce(1.0f - t);
        case EaseType::easeOutBounce: return OutBounce(t);
        case EaseType::easeInOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        // Dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088. The out form
        // mirrors this and reaches about 1.088 at the same t.
        case EaseType::easeInBack: return (back + 1.0f) * t * t * t - back * t * t;
        case EaseType::easeOutBack: {
            float u = t - 1.0f;
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
        case EaseType::easeInOutBack:
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((backInOut + 1.0f) * 2.0f * t - backInOut)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((backInOut + 1.0f) * (2.0f * t - 2.0f) + backInOut) +
                               2.0f) / 2.0f;
        case EaseType::easeInElastic:
            // The sine is not 0 at t = 0, so the formula alone would start slightly off; the exact
            // ends are returned instead.
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case EaseType::easeOutElastic:
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case EaseType::easeInOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            const float c = 2.0f * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
        }
        case EaseType::punch:
            // A decaying swing: out to the full amount at once, back and forth, at rest at the end.
            if (t <= 0.0f || t >= 1.0f) return 0.0f;
            // The sine has a period of 0.3 while the power shrinks it: t = 0.075 gives about 0.59
            // and t = 0.225 about -0.21.
            return std::pow(2.0f, -10.0f * t) * std::sin(t * 2.0f * kPi / 0.3f);
    }
    // A value outside the enum behaves like linear.
    return t;
}

// The result may leave the range when the curve overshoots. From 10 to 20 with easeOutQuad at t =
// 0.5, the fraction is 0.75 and the result 17.5.
float Ease(EaseType type, float from, float to, float t) {
    return from + (to - from) * Ease(type, t);
}

// Returns an empty view for a number outside the table, so a bad cast does not read past its end.
std::string_view EaseName(EaseType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kEaseTypeCount ? kNames[i] : std::string_view();
}

// Matches whole names only. Comparing lengths first makes it valid to index both strings with k.
std::optional<EaseType> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseTypeCount; ++i) {
        std::string_view n = kNames[i];
        if (n.size() != name.size()) continue;
        bool same = true;
        // The casts to unsigned char matter because tolower is undefined for negative values other
        // than EOF, which a plain char can hold.
        for (size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) == std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<EaseType>(i);
    }
    return std::nullopt;
}

}  // namespace tween
