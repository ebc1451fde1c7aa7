#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace engine {

// The game's one image codec: PNG, JPEG, BMP, TGA and GIF in (stb_image), PNG out (stb_image_write).
// Pictures from files, resources and web requests all decode here; the stb implementations are
// compiled once, static inside ImageCodec.cpp.
class ImageCodec {
  public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // The picture's size from its header, without decoding it (so a caller can refuse a picture
    // too large to hold). nullopt with `error` set when the bytes are not a picture.
    static std::optional<Size> Measure(std::string_view bytes, std::string* error = nullptr);
    // Any channel count comes out as RGBA8. nullopt with `error` set when the bytes are not a picture.
    static std::optional<Texture2D> Decode(std::string_view bytes, std::string* error = nullptr);
    // The picture is named after the file's stem.
    static std::optional<Texture2D> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

    // Empty for an empty image.
    static std::vector<uint8_t> Encode(const Texture2D& image);
    // A PNG of `channels` (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA) 8-bit channels from rows given top
    // row first; empty when the size or channel count is out of range.
    static std::vector<uint8_t> EncodeRows(int width, int height, int channels, const uint8_t* topDownRows);
    // False with `error` set when the image is empty or the file cannot be written.
    static bool WriteFile(const std::filesystem::path& path, const Texture2D& image,
                          std::string* error = nullptr);
};

}  // namespace engine
