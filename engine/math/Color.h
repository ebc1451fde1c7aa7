#pragma once

#include "engine/math/Vector4.h"

namespace engine {

// RGBA colour, each channel a float nominally in [0, 1] (values outside are kept, e.g. for HDR).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Default-constructed colours are transparent black, Clear().
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure (1, 1, 0): the commercial engine's yellow is (1, 235/255, 4/255).
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Gray() { return Grey(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Throws std::out_of_range for an index outside 0..3 (r, g, b, a).
    float& operator[](int index);
    float operator[](int index) const;

    // Perceived brightness (Rec. 601 weights).
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float MaxColorComponent() const;
    // sRGB to linear and back; alpha unchanged.
    Color Linear() const;
    Color Gamma() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
};

inline Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// Component-wise (tinting).
inline Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline Color operator*(const Color& a, float d) {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
inline Color operator*(float d, const Color& a) {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
inline Color operator/(const Color& a, float d) {
    return {a.r / d, a.g / d, a.b / d, a.a / d};
}
// Approximate, as Vector4's equality.
inline bool operator==(const Color& a, const Color& b) {
    return static_cast<Vector4>(a) == static_cast<Vector4>(b);
}
inline bool operator!=(const Color& a, const Color& b) {
    return !(a == b);
}

}  // namespace engine
