/*
 * Gives indexed access to a color's channels, converts between gamma and linear space, and blends
 * two colors.
 */
#include "engine/math/Color.h"

#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
    }
    throw std::out_of_range("Invalid Color index " + std::to_string(index));
}

float Color::operator[](int index) const {
    // Reuses the switch above, with the same exception for a bad index; the cast writes nothing,
    // since the value is returned as a copy.
    return const_cast<Color&>(*this)[index];
}

float Color::MaxColorComponent() const {
    return Mathf::Max(Mathf::Max(r, g), b);
}

// Alpha is passed through unchanged, here and in Gamma.
Color Color::Linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    // With t 1.5, a channel going from 0.2 to 0.6 reaches 0.8; Lerp would stop at 0.6.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
