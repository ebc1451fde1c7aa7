/*
 * Turns encoded picture bytes into a shared, read-only texture in steps: measure, compare with the
 * limit, decode, name. The first step that fails ends the call with null.
 */
#include "engine/net/ImageDecoder.h"

#include <optional>
#include <string_view>

#include "engine/codec/ImageCodec.h"

namespace engine {

std::shared_ptr<const Texture2D> DecodeImage(std::string name, std::span<const uint8_t> bytes, int maxSide,
                                             std::string& why) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::optional<ImageCodec::Size> size = ImageCodec::Measure(view, &why);
    if (!size) return nullptr;
    // A side equal to the limit passes: with maxSide 4096, 4096 x 4096 is decoded and 4097 x 10 is
    // refused.
    if (size->width > maxSide || size->height > maxSide) {
        why = std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels, over the limit of " +
              std::to_string(maxSide);
        return nullptr;
    }
    std::optional<Texture2D> image = ImageCodec::Decode(view, &why);
    if (!image) return nullptr;
    image->SetName(std::move(name));
    return std::make_shared<const Texture2D>(std::move(*image));
}

}  // namespace engine
