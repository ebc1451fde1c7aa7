#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/render/UiVertex.h"

namespace engine {

class Sprite;

// The triangles images and raw images draw, in their own space (canvas units).
class ImageGeometry {
  public:
    // Over `rect`, coloured `color`; texture coordinates address the sprite's texture (0..1 without a
    // sprite). `pivot` places a kept aspect inside the rectangle.
    static void Build(const Image& image, const Sprite* sprite, const Rect& rect, const Vector2& pivot,
                      const Color& color, std::vector<UiVertex>& out);
    static void Quad(std::vector<UiVertex>& out, const Rect& position, const Rect& uv, const Color& color);
    // The part of the unit square a fill shows, as triangles (three points each) in 0..1.
    static void FillShape(FillMethod method, int origin, bool clockwise, float amount,
                          std::vector<Vector2>& out);
};

}  // namespace engine
