/*
 * Builds and samples RGBA pictures held in memory. Both ways of making one end in the same
 * constructor, which sets the size and pixels together or leaves both empty, and GetPixel relies
 * on that.
 */
#include "engine/assets/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> pixels)
    : name_(std::move(name)) {
    if (width < 1 || height < 1) return;
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

Texture2D Texture2D::FromTopDownRows(std::string name, int width, int height, const uint8_t* rgba) {
    if (!rgba || width < 1 || height < 1) return Texture2D(std::move(name), 0, 0, {});
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
    // Turns the picture over row by row: with a height of 3, source row 0 lands in row 2 and row 2
    // in row 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(height - 1 - row),
                    rgba + rowBytes * static_cast<size_t>(row), rowBytes);
    return Texture2D(std::move(name), width, height, std::move(pixels));
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a 4 by 2 texture, (9, -3) clamps to (3, 0) and reads from byte (0 * 4 + 3) * 4 = 12.
    const uint8_t* p =
        pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
