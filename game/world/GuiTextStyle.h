#pragma once

#include "engine/math/Color.h"

namespace game {

// How a developer-panel label wants its text drawn.
struct GuiTextStyle {
    int fontSize = 14;
    engine::Color textColor = engine::Color::Black();
};

}  // namespace game
