// Writes the menus' sound clips as WAV files: a short click and a soft music loop that repeats
// without a seam. tools/sounds/make-ui-sounds.sh runs it and puts the clips under
// content/assets/resources/Sounds/ (the music encoded to Ogg Vorbis to keep it small). Everything is
// computed, so the same build writes the same sound.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The mixer's own rate: a clip at any other is resampled on loading, which softens a loop's ends.
constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

// 16-bit mono PCM; samples clamped to -1..1.
bool WriteWav(const std::filesystem::path& path, const std::vector<double>& samples) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (double s : samples) {
        s = s < -1.0 ? -1.0 : (s > 1.0 ? 1.0 : s);
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0))));
    }
    return static_cast<bool>(out);
}

void Normalize(std::vector<double>& samples, double peak) {
    double max = 0.0;
    for (double s : samples) max = std::fmax(max, std::fabs(s));
    if (max > 0.0)
        for (double& s : samples) s *= peak / max;
}

// A soft wooden "tock": a falling sine with a fast decay and a breath of noise at the attack.
std::vector<double> Click() {
    const int n = static_cast<int>(0.05 * kRate);
    std::vector<double> out(n);
    double phase = 0.0;
    uint32_t noise = 12345;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double freq = 700.0 + 1100.0 * std::exp(-t * 90.0);
        phase += 2.0 * kPi * freq / kRate;
        const double attack = std::fmin(1.0, t / 0.0015);
        const double body = std::sin(phase) * std::exp(-t * 85.0);
        noise = noise * 1664525u + 1013904223u;
        const double hiss = (static_cast<double>(noise >> 8) / 8388608.0 - 1.0) * std::exp(-t * 600.0);
        out[i] = attack * (0.85 * body + 0.25 * hiss);
    }
    // The last milliseconds fade to silence so the end never clicks on its own.
    const int fade = static_cast<int>(0.008 * kRate);
    for (int i = 0; i < fade; ++i) out[n - 1 - i] *= static_cast<double>(i) / fade;
    Normalize(out, 0.7);
    return out;
}

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Adds a note into a loop buffer; what rings past the end wraps to the start, so the loop is seamless.
void AddNote(std::vector<double>& loop, double start, double length, double freq, double gain, double attack,
             double release, bool pluck) {
    const int n = static_cast<int>(loop.size());
    const int first = static_cast<int>(start * kRate);
    const int count = static_cast<int>((length + release) * kRate);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double env;
        if (pluck) {
            // Rings on after its eighth and dies away over the release, never cut off.
            env = std::fmin(1.0, t / attack) * std::exp(-t * 5.0) *
                  std::fmax(0.0, 1.0 - t / (length + release));
        } else {
            env = std::fmin(1.0, t / attack);
            if (t > length) env *= std::fmax(0.0, 1.0 - (t - length) / release);
        }
        const double w = 2.0 * kPi * freq * t;
        // A few soft partials: warm rather than a bare sine.
        const double tone = std::sin(w) + 0.3 * std::sin(2.0 * w) + 0.08 * std::sin(3.0 * w);
        loop[(first + i) % n] += gain * env * tone;
    }
}

// Four chords (C, A minor, F, G) at 100 beats a minute, two beats each: a pad, a bass and a gentle
// arpeggio on the eighths.
std::vector<double> MusicLoop() {
    constexpr double kBeat = 0.6;
    constexpr double kChord = 2 * kBeat;
    std::vector<double> loop(static_cast<size_t>(4 * kChord * kRate), 0.0);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int bass[4] = {48, 45, 41, 43};
    for (int c = 0; c < 4; ++c) {
        const double at = c * kChord;
        for (int v = 0; v < 3; ++v) AddNote(loop, at, kChord, Midi(chords[c][v]), 0.10, 0.25, 0.35, false);
        AddNote(loop, at, kChord, Midi(bass[c]), 0.16, 0.05, 0.30, false);
        const int pattern[4] = {0, 1, 2, 1};
        for (int e = 0; e < 4; ++e)
            AddNote(loop, at + e * kBeat / 2.0, kBeat / 2.0, Midi(chords[c][pattern[e]] + 12), 0.09, 0.005,
                    0.9, true);
    }
    Normalize(loop, 0.4);
    return loop;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-ui-sounds SOUNDS_FOLDER\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path click = root / "Effects" / "Clicks" / "ClickSound.wav";
    const std::filesystem::path music = root / "Music" / "Background Music.wav";
    if (!WriteWav(click, Click()) || !WriteWav(music, MusicLoop())) {
        std::fprintf(stderr, "make-ui-sounds: cannot write under %s\n", root.string().c_str());
        return 1;
    }
    std::printf("wrote %s and %s\n", click.string().c_str(), music.string().c_str());
    return 0;
}
