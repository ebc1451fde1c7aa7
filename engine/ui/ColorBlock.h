#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tints a control's target graphic fades to in each state, times the multiplier.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    // Seconds, in unscaled time (menus fade while the game is paused).
    float fadeDuration = 0.1f;
};

}  // namespace engine
