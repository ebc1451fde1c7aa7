#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's one decoder for compressed sound: a whole Ogg Vorbis file in memory
// (stb_vorbis, compiled once, here) into interleaved 16-bit samples.
class VorbisDecoder {
  public:
    struct Result {
        std::vector<short> samples;  // interleaved, `channels` per frame
        int channels = 0;
        int frequency = 0;
    };

    // False, with `error` set, when the bytes are not a decodable Ogg Vorbis stream.
    static bool Decode(std::string_view bytes, Result& out, std::string& error);
};

}  // namespace engine
