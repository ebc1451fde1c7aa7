// Writes the vehicles' sound clips as WAV files: an engine loop that repeats without a seam (its pitch
// follows the rpm in the game), two middle crash thuds and a heavy crash. tools/sounds/make-vehicle-sounds.sh
// runs it and puts the clips under content/assets/resources/Sounds/Effects/Vehicles/. Everything is
// computed, so the same build writes the same sound.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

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

// A small linear-congruential noise source, so the clips come out the same on every machine.
struct Noise {
    uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

// A four-cylinder idle: firing pulses at 40 Hz with their harmonics and a rumble of low-passed noise.
// Every partial makes a whole number of cycles in the second the clip lasts, and the noise is periodic
// too, so the loop repeats without a click.
std::vector<double> EngineLoop() {
    const int n = kRate;
    std::vector<double> out(n);
    const double firing = 40.0;
    // One second of white noise, low-passed round the loop twice: the filter enters the second pass in
    // the state the first one left, so the rumble kept from it runs on across the seam.
    Noise noise{777};
    std::vector<double> white(n), rumble(n);
    for (double& w : white) w = noise.Next();
    double lp = 0.0;
    for (int i = 0; i < 2 * n; ++i) {
        lp += 0.02 * (white[i % n] - lp);
        if (i >= n) rumble[i - n] = lp;
    }
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0.0;
        // Sharp firing pulses: a falling series of harmonics, the odd ones a little stronger.
        for (int h = 1; h <= 12; ++h) {
            const double amp = (h % 2 ? 1.0 : 0.7) / std::pow(static_cast<double>(h), 0.9);
            s += amp * std::sin(2.0 * kPi * firing * h * t + 0.37 * h);
        }
        // A half-order beat (one cylinder firing a touch harder) gives the engine its lope.
        s *= 0.8 + 0.2 * std::sin(2.0 * kPi * (firing / 2.0) * t);
        out[i] = 0.5 * s + 3.0 * rumble[i];
    }
    Normalize(out, 0.6);
    return out;
}

// A thud: a body tone falling in pitch, a burst of noise and a short rattle, `seconds` long.
std::vector<double> Crash(double seconds, double thump, double rattle, uint32_t seed, double peak) {
    const int n = static_cast<int>(seconds * kRate);
    std::vector<double> out(n);
    Noise noise{seed};
    double phase = 0.0, lp = 0.0, bp = 0.0;
    // Inharmonic partials of thin sheet metal.
    const double metal[] = {431.0, 697.0, 1043.0, 1588.0, 2210.0};
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double freq = thump * (1.0 + 1.5 * std::exp(-t * 30.0));
        phase += 2.0 * kPi * freq / kRate;
        const double attack = std::fmin(1.0, t / 0.002);
        const double body = std::sin(phase) * std::exp(-t * 9.0);
        const double white = noise.Next();
        lp += 0.15 * (white - lp);
        bp += 0.5 * (lp - bp);
        const double crunch = (lp - 0.5 * bp) * std::exp(-t * 14.0);
        double clang = 0.0;
        for (int k = 0; k < 5; ++k) clang += std::sin(2.0 * kPi * metal[k] * t + k) * std::exp(-t * (10.0 + 4.0 * k));
        out[i] = attack * (0.9 * body + 1.6 * crunch + rattle * 0.25 * clang);
    }
    const int fade = static_cast<int>(0.02 * kRate);
    for (int i = 0; i < fade && i < n; ++i) out[n - 1 - i] *= static_cast<double>(i) / fade;
    Normalize(out, peak);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-vehicle-sounds SOUNDS_FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Effects" / "Vehicles";
    const bool ok = WriteWav(dir / "EngineLoop.wav", EngineLoop()) &&
                    WriteWav(dir / "CrashMiddle1.wav", Crash(0.35, 95.0, 0.3, 11, 0.7)) &&
                    WriteWav(dir / "CrashMiddle2.wav", Crash(0.4, 120.0, 0.5, 23, 0.7)) &&
                    WriteWav(dir / "CrashHeavy1.wav", Crash(0.9, 70.0, 1.0, 37, 0.9));
    if (!ok) {
        std::fprintf(stderr, "make-vehicle-sounds: cannot write under %s\n", dir.string().c_str());
        return 1;
    }
    std::printf("wrote the vehicle clips under %s\n", dir.string().c_str());
    return 0;
}
