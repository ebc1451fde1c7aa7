/*
 * Converts float colours to 8-bit channels and blends 8-bit colours. Conversion rounds but
 * blending truncates, so 127.5 becomes 128 through FromColor and 127 through LerpUnclamped.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

// Truncates like the commercial engine's byte cast; extrapolated values saturate instead of wrapping.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
    // The bytes promote to int, so b - a may be negative: 200 to 100 at t 0.5 gives 150.
    float v = Mathf::Clamp(a + (b - a) * t, 0.0f, 255.0f);
    return static_cast<uint8_t>(v);
}

}  // namespace

Color32 Color32::FromColor(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

}  // namespace engine
