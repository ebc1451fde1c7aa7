#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

// A picture in CPU memory, RGBA with 8 bits per channel, waiting for the renderer to upload it.
// Rows are stored bottom row first and GetPixel(0, 0) is the bottom-left texel, the same origin as
// texture coordinates, so an upload needs no flip.
class Texture2D {
  public:
    Texture2D() = default;
    // `pixels` must hold width * height * 4 bytes, bottom row first; anything else (or a size below 1)
    // gives an empty texture.
    Texture2D(std::string name, int width, int height, std::vector<uint8_t> pixels);

    // Rows given top row first, as image files store them.
    static Texture2D FromTopDownRows(std::string name, int width, int height, const uint8_t* rgba);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    // Coordinates outside the texture are clamped to its edge; an empty texture reads transparent black.
    Color32 GetPixel(int x, int y) const;

  private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
