#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// One corner of a UI triangle: where it is, what part of the texture it shows, and its colour.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

}  // namespace engine
