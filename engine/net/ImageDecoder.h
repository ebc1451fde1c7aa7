#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/assets/Texture2D.h"

namespace engine {

// Decodes a downloaded picture (through ImageCodec: PNG, JPEG, BMP, TGA, GIF) into an RGBA texture
// named `name`. A picture wider or taller than `maxSide` is refused from its header, before any pixel is
// decoded, since a small file can expand to gigabytes. Null with the reason in `why` when the bytes
// are not a picture it can decode or are over the limit.
std::shared_ptr<const Texture2D> DecodeImage(std::string name, std::span<const uint8_t> bytes, int maxSide,
                                             std::string& why);

}  // namespace engine
