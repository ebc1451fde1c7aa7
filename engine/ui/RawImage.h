#pragma once

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A texture drawn as it is (a camera's render texture, a downloaded picture), through a window of
// texture coordinates. Without a texture it draws a plain rectangle of its colour.
class RawImage : public Graphic {
  public:
    // Any renderer texture (a render texture, an image texture); wins over SetTexture2D.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // A picture in CPU memory, uploaded when drawn.
    const std::shared_ptr<const Texture2D>& GetTexture2D() const { return texture2D_; }
    void SetTexture2D(std::shared_ptr<const Texture2D> texture) { texture2D_ = std::move(texture); }
    // In texture coordinates; (0, 0, 1, 1) shows the whole texture.
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }

  private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const Texture2D> texture2D_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
