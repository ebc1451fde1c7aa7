/*
 * Holds a texture with the pixel rectangle a sprite uses, and reads alpha from it. The
 * constructors make sure that the texture pointer is set and the rectangle lies inside the
 * texture, and AlphaAt relies on both.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// An empty texture stands in for null, so the constructors can ask for its size without a check.
std::shared_ptr<const Texture2D> OrEmpty(std::shared_ptr<const Texture2D> texture) {
    return texture ? std::move(texture) : std::make_shared<const Texture2D>();
}
}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<const Texture2D> texture)
    : name_(std::move(name)), texture_(OrEmpty(std::move(texture))) {
    rect_ = Rect(0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height()));
}

Sprite::Sprite(std::string name, std::shared_ptr<const Texture2D> texture, const Rect& rect,
               const Vector4& border)
    : name_(std::move(name)), texture_(OrEmpty(std::move(texture))) {
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    float x0 = std::clamp(rect.XMin(), 0.0f, w), y0 = std::clamp(rect.YMin(), 0.0f, h);
    // The far edges are clamped from the near ones up, so no size is negative: in a texture 64
    // wide, 50 to 80 becomes x 50, width 14, and 70 to 80 becomes x 64, width 0.
    float x1 = std::clamp(rect.XMax(), x0, w), y1 = std::clamp(rect.YMax(), y0, h);
    rect_ = Rect(x0, y0, x1 - x0, y1 - y0);
    border_ = Vector4(std::max(border.x, 0.0f), std::max(border.y, 0.0f), std::max(border.z, 0.0f),
                      std::max(border.w, 0.0f));
}

float Sprite::AlphaAt(const Vector2& p) const {
    if (texture_->IsEmpty()) return 1.0f;
    // The last texel starts at width - 1: with a rectangle at x 10, width 16, a point at 20 is
    // clamped to 15 and reads column 25.
    float x = std::clamp(p.x, 0.0f, std::max(rect_.width - 1.0f, 0.0f));
    float y = std::clamp(p.y, 0.0f, std::max(rect_.height - 1.0f, 0.0f));
    int tx = static_cast<int>(std::floor(rect_.x + x)), ty = static_cast<int>(std::floor(rect_.y + y));
    return texture_->GetPixel(tx, ty).a / 255.0f;
}

}  // namespace engine
