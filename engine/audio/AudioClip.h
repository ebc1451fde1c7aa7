#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class Runtime;

// Sound data in memory: 32-bit float samples, interleaved, one or two channels. Files are decoded whole
// and converted to the mixer's rate (AudioSystem::kOutputFrequency), keeping mono as mono so a 3D source
// pans from a point; clips made in code keep the rate they were made with and are resampled while mixing.
// Clips are shared and immutable once made.
class AudioClip {
  public:
    // Null, with a warning, unless channels is 1 or 2, frequency is positive and the sample count is a
    // whole number of frames. Non-finite samples are stored as 0.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency, Log& log);
    // A WAV (anything SDL reads: PCM, float, ADPCM) or Ogg Vorbis file, told apart by content. Missing,
    // unreadable or corrupt: null, with a warning naming it.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path, Log& log);
    // The same from bytes in memory; `name` is the clip's name and what the warnings call it.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string name, Log& log);
    // Resource <name>.wav or <name>.ogg under the content's resources; loaded once per runtime and shared,
    // a missing or corrupt one warned about once.
    static std::shared_ptr<AudioClip> Load(Runtime& runtime, std::string_view resourceName);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Frames: samples per channel.
    int Samples() const { return frames_; }
    // Seconds.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    // Interleaved, Samples() * Channels() values.
    const std::vector<float>& Data() const { return data_; }

  private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    int frames_;
};

}  // namespace engine
