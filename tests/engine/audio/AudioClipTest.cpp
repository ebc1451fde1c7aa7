/*
 * Exercises getting sound into the engine: decoding WAV and Ogg Vorbis files, making clips from
 * raw samples, and loading clips and mixers by resource name. Sample values pass through an
 * encoder and a header writer into a temporary folder, and the loaded clip is compared with the
 * values that went in. Broken inputs must give an empty result plus a logged warning with the
 * exact reason. The resource test replaces the fixture's runtime with one whose content folder is
 * the temporary one, so its files are laid out first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// A WAV file's bytes: one "fmt " chunk (format tag 1 = PCM, 3 = IEEE float) and one "data" chunk.
std::string Wav(uint16_t formatTag, uint16_t bits, uint16_t channels, uint32_t rate,
                const std::string& data) {
    // Integers are appended as raw host bytes, which matches WAV's little-endian layout only on a
    // little-endian machine.
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    // Bytes in one frame across all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at 44100 Hz
    // a byte rate of 176400.
    const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the whole "fmt " chunk
    // and 8 for the "data" chunk header make 36, plus the samples.
    u32(static_cast<uint32_t>(36 + data.size()));
    out += "WAVEfmt ";
    u32(16);
    u16(formatTag);
    u16(channels);
    u32(rate);
    u32(rate * blockAlign);
    u16(blockAlign);
    u16(bits);
    out += "data";
    u32(static_cast<uint32_t>(data.size()));
    return out + data;
}

// `frames` frames of the given per-channel values, encoded at `bits` (8 unsigned, 16 signed, 32 float).
std::string Samples(uint16_t bits, const std::vector<float>& frameValues, int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i)
        for (float v : frameValues) {
            if (bits == 8) {
                // Unsigned 8-bit audio is centred on 128, so 0.5 becomes 128 + 64 = 192. Values
                // must stay within -1..1 or the casts here and below no longer hold them.
                out += static_cast<char>(static_cast<uint8_t>(128 + std::lround(v * 127.0f)));
            } else if (bits == 16) {
                const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
                out.append(reinterpret_cast<const char*>(&s), 2);
            } else {
                out.append(reinterpret_cast<const char*>(&v), 4);
            }
        }
    return out;
}

// A file that can't be opened reads as an empty string, so callers must check the size. Binary
// mode keeps the bytes unaltered on every platform.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// DD_AUDIO_TEST_DATA has to be defined by the build as the folder of the checked-in sound files.
std::filesystem::path TestData(const char* name) {
    return std::filesystem::path(DD_AUDIO_TEST_DATA) / name;
}

class AudioClipTest : public audio_test::AudioFixture {
  protected:
    // A folder of its own for files the test writes, removed with the fixture.
    std::filesystem::path Folder() { return folder_.Path(); }
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) {
        const auto path = Folder() / relative;
        // An ofstream does not create folders, so nested paths such as
        // "assets/resources/Sounds/click.wav" need this first.
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test loads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    testing_support::TempDir folder_{"dd-audio"};
};

TEST_F(AudioClipTest, WavFilesOfEachSampleFormatLoadAsFloatAtTheMixerRate) {
    struct Case {
        const char* what;
        uint16_t formatTag;
        uint16_t bits;
        std::vector<float> frame;  // per channel
        uint32_t rate;
        int frames;
    };
    // 8-bit and 16-bit use PCM, 32-bit uses the float tag. A quarter second at 22050 Hz is 5512.5
    // frames, cut to 5512; the length tolerance of 0.002 s absorbs that and any rounding in
    // resampling.
    const Case cases[] = {
        // what, format tag, bits, one frame's values, rate, frames (a quarter second)
        {"8-bit mono", 1, 8, {0.5f}, 22050, 5512},
        {"16-bit stereo", 1, 16, {0.5f, -0.25f}, 44100, 11025},
        {"float stereo", 3, 32, {-0.75f, 0.25f}, 48000, 12000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = Write(std::string(c.what) + ".wav",
                                Wav(c.formatTag, c.bits, static_cast<uint16_t>(c.frame.size()), c.rate,
                                    Samples(c.bits, c.frame, c.frames)));
        auto clip = AudioClip::LoadFile(path, Rt().GetLog());
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Channels(), static_cast<int>(c.frame.size()));
        EXPECT_EQ(clip->Frequency(), AudioSystem::kOutputFrequency);
        EXPECT_NEAR(clip->Length(), 0.25f, 0.002f);
        EXPECT_EQ(clip->Name(), path.string());
        // A constant signal survives resampling (away from the edges, where the filter rings).
        const int mid = clip->Samples() / 2;
        // Data() is interleaved, so frame `mid` begins at mid * channels. Different values per
        // channel would expose swapped or merged channels.
        for (size_t ch = 0; ch < c.frame.size(); ++ch)
            EXPECT_NEAR(clip->Data()[mid * clip->Channels() + ch], c.frame[ch], 0.01f) << "channel " << ch;
    }
}

// left-tone.ogg: a quarter second of 440 Hz at half scale on the left, silence on the right, 22050 Hz,
// made with `oggenc -q 0` from a WAV of those samples.
TEST_F(AudioClipTest, OggVorbisFilesDecodeWithTheirChannels) {
    auto clip = AudioClip::LoadFile(TestData("left-tone.ogg"), Rt().GetLog());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), AudioSystem::kOutputFrequency);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.005f);
    // Sums of squares per channel; dividing by the frame count and taking the root gives the RMS.
    // Reading left from even and right from odd indexes relies on the channel check above having
    // found two.
    double left = 0.0, right = 0.0;
    for (int i = 0; i < clip->Samples(); ++i) {
        left += clip->Data()[2 * i] * clip->Data()[2 * i];
        right += clip->Data()[2 * i + 1] * clip->Data()[2 * i + 1];
    }
    // A sine at 0.5 has an RMS of 0.354; lossy coding moves it a little.
    EXPECT_NEAR(std::sqrt(left / clip->Samples()), 0.354, 0.03);
    // Not exactly zero, because lossy coding may leave a trace of noise in the silent channel.
    EXPECT_LT(std::sqrt(right / clip->Samples()), 0.01);
}

TEST_F(AudioClipTest, MissingOrCorruptFilesGiveNoClipAndAWarningNamingThem) {
    const std::string wav = Wav(1, 16, 1, 22050, Samples(16, {0.5f}, 1000));
    const std::string ogg = ReadFile(TestData("left-tone.ogg"));
    // Stops here if the data file is missing or too short, since cutting it to 200 bytes would
    // then prove nothing about truncated streams.
    ASSERT_GT(ogg.size(), 1000u);
    std::string badTag = wav;
    // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header, then 8 of "fmt " name
    // and size. The rest of the file stays well formed.
    badTag[20] = 0x55;  // format tag 0x55: MPEG layer 3 in a WAV, which SDL does not read
    struct Case {
        const char* file;
        std::string bytes;
        const char* why;
    };
    // Each row gets further into loading than a plain rejection or stops at a known point. Thirty
    // bytes end inside the "fmt " chunk, which runs from byte 20 to 36. The two broken Ogg rows
    // still begin with "OggS", so they are expected to fail as Ogg streams, while plain text fits
    // neither format even in a file ending in .wav.
    const Case cases[] = {
        // file, bytes, reason given
        {"empty.wav", "", "the file is empty"},
        {"text.wav", "not a sound at all", "not a WAV or Ogg Vorbis file"},
        {"cut-header.wav", wav.substr(0, 30), "not a readable WAV file"},
        {"mp3-inside.wav", badTag, "not a readable WAV file"},
        {"cut.ogg", ogg.substr(0, 200), "not a valid Ogg Vorbis stream"},
        {"scrambled.ogg", "OggS" + std::string(3000, '\x5a'), "not a valid Ogg Vorbis stream"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto path = Write(c.file, c.bytes);
        EXPECT_FALSE(AudioClip::LoadFile(path, Rt().GetLog()));
        EXPECT_TRUE(Warned("Audio clip \"" + path.string() + "\" could not be loaded: " + c.why))
            << (Logged().Messages().empty() ? "" : Logged().Messages().back());
    }
    // The folder exists but the file does not, so the reason is the failed open rather than the
    // contents.
    EXPECT_FALSE(AudioClip::LoadFile(Folder() / "absent.wav", Rt().GetLog()));
    EXPECT_TRUE(Warned("absent.wav\" could not be loaded: cannot open"));
}

TEST_F(AudioClipTest, ClipsMadeInCodeCheckTheirShape) {
    Log& log = Rt().GetLog();
    // 16000 floats in 2 channels are 8000 frames, one second at 8000 Hz. A clip made in code keeps
    // its own rate, whereas LoadFile converts to the mixer's.
    auto tone = AudioClip::Create("tone", std::vector<float>(2 * 8000, 0.25f), 2, 8000, log);
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->Samples(), 8000);
    EXPECT_EQ(tone->Frequency(), 8000);
    EXPECT_FLOAT_EQ(tone->Length(), 1.0f);

    struct Case {
        std::vector<float> samples;
        int channels;
        int frequency;
        const char* why;
    };
    // Every row breaks one rule, so the warning can be tied to it: 3 samples fit 3 channels
    // exactly, yet leave half a frame over with 2.
    const Case cases[] = {
        // samples, channels, frequency, reason given
        {{0.0f, 0.0f, 0.0f}, 3, 8000, "it has 3 channels"},
        {{0.0f}, 0, 8000, "it has 0 channels"},
        {{0.0f}, 1, 0, "its frequency 0 Hz is not positive"},
        {{0.0f, 0.0f, 0.0f}, 2, 8000, "3 samples are not a whole number of frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(AudioClip::Create("bad", c.samples, c.channels, c.frequency, log));
        EXPECT_TRUE(Warned(std::string("Audio clip \"bad\" could not be made: ") + c.why));
    }
    // Samples that are not finite do not get the clip refused; they turn into silence and the good
    // ones are kept.
    auto cleaned = AudioClip::Create("nan", {NAN, INFINITY, 0.5f}, 1, 8000, log);
    EXPECT_EQ(cleaned->Data(), (std::vector<float>{0.0f, 0.0f, 0.5f}));
}

TEST_F(AudioClipTest, ResourcesLoadOnceByNameAndAMissingOneIsWarnedAboutOnce) {
    Write("assets/resources/Sounds/click.wav", Wav(1, 16, 1, 48000, Samples(16, {0.5f}, 4800)));
    // copy_file does not create folders either; it relies on the Sounds folder made by writing
    // click.wav just before.
    std::filesystem::copy_file(TestData("left-tone.ogg"), Folder() / "assets/resources/Sounds/engine.ogg");
    Write("assets/resources/Audio/GameMixer.json",
          R"({"type": "AudioMixer", "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
              "exposedParameters": {"MusicVolume": "Music"}})");
    RuntimeOptions options = testing_support::TestRuntimeOptions();
    options.contentDir = Folder();
    // The runtime built by the fixture is destroyed by this assignment, so nothing obtained from
    // it earlier may be used below.
    runtime_ = std::make_unique<Runtime>(options);

    auto click = AudioClip::Load(Rt(), "Sounds/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Channels(), 1);
    // Compares pointers: the second load must return the very same clip, not an equal copy.
    EXPECT_EQ(AudioClip::Load(Rt(), "Sounds/click"), click);
    auto engineSound = AudioClip::Load(Rt(), "Sounds/engine");
    ASSERT_TRUE(engineSound);
    EXPECT_EQ(engineSound->Channels(), 2);

    EXPECT_FALSE(AudioClip::Load(Rt(), "Sounds/horn"));
    EXPECT_FALSE(AudioClip::Load(Rt(), "Sounds/horn"));
    // The second miss also returns nothing but stays quiet, so code asking for a missing sound
    // every frame does not flood the log.
    EXPECT_EQ(WarningsWith("Audio clip \"Sounds/horn\" not found"), 1);

    // One mixer per runtime: a fader moved through one handle is moved for everyone.
    auto mixer = AudioMixer::Load(Rt(), "Audio/GameMixer");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(AudioMixer::Load(Rt(), "Audio/GameMixer"), mixer);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -10.0f));
    float db = 0.0f;
    EXPECT_TRUE(AudioMixer::Load(Rt(), "Audio/GameMixer")->GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -10.0f);
    EXPECT_FALSE(AudioMixer::Load(Rt(), "Audio/NoMixer"));
    EXPECT_TRUE(Warned("Audio mixer \"Audio/NoMixer\" could not be loaded"));
}

}  // namespace
