#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: position of its minimum corner, width and height.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
    Vector2 Size() const { return Vector2(width, height); }
    // Minimum edges inside, maximum edges outside.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

}  // namespace engine
