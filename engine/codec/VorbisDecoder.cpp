/*
 * Decodes a whole Ogg Vorbis file through stb_vorbis and copies the samples into the caller's
 * Result, freeing the decoder's buffer on every path after the call.
 */
#include "engine/codec/VorbisDecoder.h"

#include <climits>
#include <cstdlib>

// stb_vorbis is third-party C; its warnings are not ours to fix.
#pragma GCC diagnostic push
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wunknown-warning-option"
#endif
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

bool VorbisDecoder::Decode(std::string_view bytes, Result& out, std::string& error) {
    // stb_vorbis takes the length as an int, so larger input must be refused before the cast.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "file too large";
        return false;
    }
    int channels = 0, frequency = 0;
    short* samples = nullptr;
    const int frames =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()), &channels, &frequency, &samples);
    // A negative count is the decoder's failure code. Zero frames with a valid buffer and format
    // pass as an empty sound.
    if (frames < 0 || !samples || channels <= 0 || frequency <= 0) {
        // free accepts null, so this holds whether or not a buffer was allocated.
        std::free(samples);
        error = "not a valid Ogg Vorbis stream";
        return false;
    }
    // `out` is written only from here on, so a failed decode leaves the caller's Result as it was.
    out.channels = channels;
    out.frequency = frequency;
    // `frames` counts samples per channel: 1000 stereo frames are 2000 shorts.
    out.samples.assign(samples, samples + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(samples);
    return true;
}

}  // namespace engine
