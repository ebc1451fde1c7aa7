#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine {

// A picture for images: a texture in CPU memory (drawn, and read for alpha hit tests), the part of it
// the sprite uses, and the borders that stay unstretched when an image is sliced.
class Sprite {
  public:
    // The whole texture, no borders.
    Sprite(std::string name, std::shared_ptr<const Texture2D> texture);
    // `rect` in texture pixels, clamped to the texture; `border` in pixels (left, bottom, right, top),
    // negative values become 0.
    Sprite(std::string name, std::shared_ptr<const Texture2D> texture, const Rect& rect,
           const Vector4& border);

    const std::string& Name() const { return name_; }
    // Never null; possibly empty.
    const std::shared_ptr<const Texture2D>& Texture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    const Vector4& Border() const { return border_; }
    Vector2 Size() const { return rect_.Size(); }
    // Alpha (0..1) of the texel at a point given in sprite pixels from the rect's lower-left corner,
    // clamped to the rect.
    float AlphaAt(const Vector2& spritePixel) const;

  private:
    std::string name_;
    std::shared_ptr<const Texture2D> texture_;
    Rect rect_;
    Vector4 border_;
};

}  // namespace engine
