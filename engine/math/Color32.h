#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// RGBA colour with 8 bits per channel, as stored in textures and vertex colours.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1], scaled by 255 and rounded (halves to even).
    explicit Color32(const Color& c) : Color32(FromColor(c)) {}

    static Color32 FromColor(const Color& c);
    // Each channel divided by 255.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // 0xRRGGBBAA.
    static constexpr Color32 FromRGBA(uint32_t rgba) {
        return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    }
    constexpr uint32_t ToRGBA() const {
        return (static_cast<uint32_t>(r) << 24) | (static_cast<uint32_t>(g) << 16) |
               (static_cast<uint32_t>(b) << 8) | a;
    }

    // Channels interpolated and truncated toward zero, t clamped to [0, 1].
    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);
};

// Exact channel comparison.
inline bool operator==(const Color32& a, const Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
inline bool operator!=(const Color32& a, const Color32& b) {
    return !(a == b);
}

}  // namespace engine
