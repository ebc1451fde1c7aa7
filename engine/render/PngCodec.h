#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace engine {

// PNG (and the other formats stb_image reads: JPEG, BMP, TGA) in and out. The stb implementations are
// compiled static inside PngCodec.cpp, so another library compiling its own copy cannot clash with ours.
class PngCodec {
  public:
    // Any channel count comes out as RGBA8. nullopt with `error` set when the bytes are not a picture.
    static std::optional<Texture2D> Decode(std::string_view bytes, std::string* error = nullptr);
    // The picture is named after the file's stem.
    static std::optional<Texture2D> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
    // Empty for an empty image.
    static std::vector<uint8_t> Encode(const Texture2D& image);
    // False with `error` set when the image is empty or the file cannot be written.
    static bool WriteFile(const std::filesystem::path& path, const Texture2D& image,
                          std::string* error = nullptr);
};

}  // namespace engine
