#include "engine/net/ImageDecoder.h"

#include <stb/stb_image.h>

#include <climits>

namespace engine {

namespace {

std::string StbReason() {
    const char* why = stbi_failure_reason();
    return why ? why : "unknown reason";
}

}  // namespace

std::shared_ptr<const Texture2D> DecodeImage(std::string name, std::span<const uint8_t> bytes, int maxSide,
                                             std::string& why) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        why = "too many bytes";
        return nullptr;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        why = StbReason();
        return nullptr;
    }
    if (width > maxSide || height > maxSide) {
        why = std::to_string(width) + " x " + std::to_string(height) + " pixels, over the limit of " +
              std::to_string(maxSide);
        return nullptr;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) {
        why = StbReason();
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(Texture2D::FromTopDownRows(std::move(name), width, height, pixels));
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
