#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 to code points and back, for text entry and text layout.
class Utf8 {
  public:
    static constexpr uint32_t kReplacement = 0xFFFD;

    // Malformed bytes each become U+FFFD; nothing is dropped silently.
    static std::vector<uint32_t> Decode(std::string_view text);
    static std::string Encode(const std::vector<uint32_t>& codePoints);
    // Code points past U+10FFFF and surrogates are written as U+FFFD.
    static void Append(std::string& out, uint32_t codePoint);
};

}  // namespace engine
