// Feeds arbitrary bytes to the decoder of downloaded pictures (the cross-promotion icons).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/net/ImageDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::Require;
    // Small, so a fuzzer-made header cannot ask for gigabytes; the game's own limit is 4096.
    constexpr int kMaxSide = 512;
    std::string why;
    std::shared_ptr<const engine::Texture2D> texture =
        engine::DecodeImage("fuzz", std::span<const uint8_t>(data, size), kMaxSide, why);
    if (texture) {
        Require(texture->Width() > 0 && texture->Height() > 0);
        Require(texture->Width() <= kMaxSide && texture->Height() <= kMaxSide);
    } else {
        Require(!why.empty());
    }
    return 0;
}
