/*
 * Turns sound files or raw samples into AudioClip objects. LoadFile reads the bytes and hands them
 * to Decode, which picks a decoder from the leading bytes, converts the result to float at the
 * mixer's rate and passes it to Create. Create is the one gate to the private constructor, so its
 * checks hold for decoded and hand-made clips alike. A failure on the way logs one warning through
 * Refuse and returns null.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/codec/VorbisDecoder.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// A clip keeps its frame count in an int, so Create refuses anything longer.
constexpr size_t kMaxFrames = static_cast<size_t>(std::numeric_limits<int>::max());
// A sound file past this is not one the game would play.
constexpr size_t kMaxAudioFileBytes = 256u << 20;
// Counted in input frames, before resampling.
constexpr size_t kTailFrames = 4096;

// The verb separates the two uses: files "could not be loaded", while samples turned down by
// Create "could not be made".
void Refuse(Log& log, const std::string& name, std::string_view why, const char* verb = "loaded") {
    log.Warning("Audio clip \"" + name + "\" could not be " + verb + ": " + std::string(why));
}

// Any SDL sample format and layout to float at the mixer's rate, mono kept, more than two channels
// mixed down to stereo. False with `error` set when SDL cannot convert it.
bool ConvertToMixerFormat(const void* bytes, size_t length, SDL_AudioFormat format, int channels,
                          int frequency, std::vector<float>& out, int& outChannels, std::string& error) {
    // The channel count is set before anything can fail, and the stream does the mixing down as
    // well as the resampling.
    outChannels = channels == 1 ? 1 : 2;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), frequency, AUDIO_F32SYS,
                           static_cast<Uint8>(outChannels), AudioSystem::kOutputFrequency);
    if (!stream) {
        error = std::string("unsupported sample layout (") + SDL_GetError() + ")";
        return false;
    }
    bool ok = true;
    // SDL takes int lengths; feed large files in pieces.
    constexpr size_t kChunk = size_t{1} << 24;
    const auto* p = static_cast<const Uint8*>(bytes);
    for (size_t done = 0; ok && done < length; done += kChunk) {
        const size_t n = std::min(kChunk, length - done);
        ok = SDL_AudioStreamPut(stream, p + done, static_cast<int>(n)) == 0;
    }
    // SDL's resampler keeps the last few hundred input frames back even through a flush: feed silence
    // after the sound to push them out, then cut the result to the sound's own length.
    const size_t frameBytes =
        static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(channels);
    // Unsigned 8-bit audio rests at 0x80, so zero bytes there would be a loud offset instead of
    // silence.
    const std::vector<Uint8> silence(kTailFrames * frameBytes, format == AUDIO_U8 ? 0x80 : 0x00);
    // Once ok is false the remaining steps are skipped, yet control still reaches the point where
    // the stream is freed.
    ok = ok && SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0;
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    // Read until empty: Available() can undercount while the resampler holds frames.
    out.clear();
    std::vector<float> chunk(16384);
    while (ok) {
        const int got =
            SDL_AudioStreamGet(stream, chunk.data(), static_cast<int>(chunk.size() * sizeof(float)));
        // Zero means the stream is drained and negative means an error, so only zero leaves ok
        // true.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        // SDL counts bytes while the vector counts floats: 65536 bytes are 16384 values.
        out.insert(out.end(), chunk.begin(), chunk.begin() + got / static_cast<int>(sizeof(float)));
    }
    // The length is worked out from the input, without the added silence. For example, 4000 bytes
    // of 16-bit stereo are 4000 / 4 = 1000 frames; at half the mixer's rate they become 2000
    // frames, so 4000 floats are kept. A shorter result is left as it is.
    const auto frames = static_cast<size_t>(
        std::llround(static_cast<double>(length / frameBytes) * AudioSystem::kOutputFrequency / frequency));
    if (out.size() > frames * static_cast<size_t>(outChannels))
        out.resize(frames * static_cast<size_t>(outChannels));
    // The error text is taken before the stream is freed, so that the cleanup cannot replace it.
    if (!ok) error = std::string("conversion failed (") + SDL_GetError() + ")";
    SDL_FreeAudioStream(stream);
    return ok;
}

}  // namespace

// Divides by channels, so the count must already be known to be 1 or 2. Reading data_ for frames_
// relies on data_ being declared, and so initialised, first.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(data_.size() / static_cast<size_t>(channels))) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency, Log& log) {
    // This check comes first because the later ones divide by the channel count.
    if (channels != 1 && channels != 2) {
        Refuse(log, name, "it has " + std::to_string(channels) + " channels (1 or 2 are supported)", "made");
        return nullptr;
    }
    if (frequency <= 0) {
        Refuse(log, name, "its frequency " + std::to_string(frequency) + " Hz is not positive", "made");
        return nullptr;
    }
    // Seven samples in two channels leave one over and are refused; six make three frames. An
    // empty list passes and makes a clip of zero frames.
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        Refuse(log, name, std::to_string(samples.size()) + " samples are not a whole number of frames",
               "made");
        return nullptr;
    }
    if (samples.size() / static_cast<size_t>(channels) > kMaxFrames) {
        Refuse(log, name, "it is too long", "made");
        return nullptr;
    }
    // One NaN or infinity would spread into every sum it is mixed into, so it is silenced here,
    // once, before the clip becomes immutable.
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0.0f;
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path, Log& log) {
    std::string reason;
    std::optional<std::string> read = ReadRegularFile(path, kMaxAudioFileBytes, reason);
    if (!read) {
        Refuse(log, path.string(), reason);
        return nullptr;
    }
    // The path doubles as the clip's name, so later warnings show which file was meant.
    return Decode(*read, path.string(), log);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name, Log& log) {
    const auto startsWith = [&](size_t at, std::string_view magic) {
        // The size test comes first because substr throws when its start lies past the end; input
        // shorter than a header simply matches nothing.
        return bytes.size() >= at + magic.size() && bytes.substr(at, magic.size()) == magic;
    };
    std::vector<float> data;
    int channels = 0;
    std::string error;

    // Bytes 4 to 7 of a RIFF header hold a size, so the form name is looked for at byte 8.
    if (startsWith(0, "RIFF") && startsWith(8, "WAVE")) {
        if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
            Refuse(log, name, "the file is too large");
            return nullptr;
        }
        // SDL reads the caller's bytes in place, through an int length, which is why the size was
        // checked above.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_AudioSpec spec{};
        Uint8* pcm = nullptr;
        Uint32 length = 0;
        // The argument 1 makes SDL close rw whether or not the load succeeds, so it must not be
        // closed again here. The samples in pcm are ours to free after a successful load.
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &pcm, &length)) {
            Refuse(log, name, std::string("not a readable WAV file (") + SDL_GetError() + ")");
            return nullptr;
        }
        const bool ok =
            ConvertToMixerFormat(pcm, length, spec.format, spec.channels, spec.freq, data, channels, error);
        SDL_FreeWAV(pcm);
        if (!ok) {
            Refuse(log, name, error);
            return nullptr;
        }
    } else if (startsWith(0, "OggS")) {
        VorbisDecoder::Result ogg;
        // Conversion runs only if decoding succeeded, and either failure ends in the same warning.
        if (!VorbisDecoder::Decode(bytes, ogg, error) ||
            !ConvertToMixerFormat(ogg.samples.data(), ogg.samples.size() * sizeof(short), AUDIO_S16SYS,
                                  ogg.channels, ogg.frequency, data, channels, error)) {
            Refuse(log, name, error);
            return nullptr;
        }
    } else {
        Refuse(log, name, bytes.empty() ? "the file is empty" : "not a WAV or Ogg Vorbis file");
        return nullptr;
    }
    // Create accepts an empty sample list, so a file with a valid header but no sound has to be
    // turned away here.
    if (data.empty()) {
        Refuse(log, name, "it holds no samples");
        return nullptr;
    }
    // The data is already at the mixer's rate, so that rate is recorded and not the file's own.
    return Create(std::move(name), std::move(data), channels, AudioSystem::kOutputFrequency, log);
}

std::shared_ptr<AudioClip> AudioClip::Load(Runtime& runtime, std::string_view resourceName) {
    return runtime.Process<AudioResources>().Clip(resourceName);
}

}  // namespace engine
