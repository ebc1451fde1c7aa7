/*
 * Draws surface pictures pixel by pixel from hashed noise and hands them out as textures. Hash
 * feeds Random01, which feeds Noise and Fbm; AlbedoAt and Height mix these into colour and relief,
 * and the two Generate functions turn the results into RGBA bytes. Results are kept at two levels:
 * Drawn holds each picture for the whole program behind a mutex, while each ProceduralTextures
 * holds its own ImageTexture slots, which no lock guards.
 */
#include "engine/render/ProceduralTextures.h"

#include <map>
#include <mutex>
#include <utility>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// Unsigned arithmetic wraps by definition, so the same inputs give the same picture everywhere.
// The shifts carry high bits down into the low ones, which Random01 reads.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float Random01(uint32_t x, uint32_t y, uint32_t seed) {
    // Keeps 24 bits because a float holds every integer up to 16777215 exactly; the result covers
    // 0 to 1, both included.
    return static_cast<float>(Hash(x, y, seed) & 0xffffffu) / 16777215.0f;
}

// Value noise on a lattice of `period` cells across the tile, so it wraps at the tile's edge.
float Noise(float u, float v, int period, uint32_t seed) {
    float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // The remainder of a negative number is negative in C++, hence the second step: with period 4,
    // cell -1 becomes 3 and cell 4 becomes 0.
    auto wrap = [period](int i) { return static_cast<uint32_t>(((i % period) + period) % period); };
    float a = Random01(wrap(x0), wrap(y0), seed), b = Random01(wrap(x0 + 1), wrap(y0), seed);
    float c = Random01(wrap(x0), wrap(y0 + 1), seed), d = Random01(wrap(x0 + 1), wrap(y0 + 1), seed);
    // Eased weights have zero slope at the lattice points, so neighbouring cells join without a
    // visible crease.
    float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Octaves of noise from `period` cells up, each twice as fine and half as strong; 0..1.
float Fbm(float u, float v, int period, int octaves, uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Doubling the period keeps a whole number of cells on the tile, so each octave still
        // wraps. The seed changes per octave so that they don't repeat one another's lattice
        // values.
        sum += Noise(u, v, period << i, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that brings the range back to
    // 0..1.
    return sum / total;
}

// Eases from 0 at e0 to 1 at e1, which must differ. Smooth(0.55, 0.75, 0.65) has t = 0.5 and gives
// 0.5.
float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

struct Rgba {
    float r, g, b, a;
};

Rgba Mix(const Rgba& x, const Rgba& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Alpha is left alone. Colours may pass 1 here; Byte clamps them at the end.
Rgba Scale(const Rgba& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

// Height 0..1 of a surface at (u, v), for its normal map, and how steep the bumps are.
float Height(SurfaceTexture surface, float u, float v, uint32_t seed) {
    switch (surface) {
        case SurfaceTexture::Asphalt:
            // At 256 pixels a side, u * 256 falls in the pixel's own column, so this is the same
            // grain value AlbedoAt draws with seed + 3, and light grains stand up.
            return Fbm(u, v, 32, 3, seed + 7) * 0.6f +
                   Random01(static_cast<uint32_t>(u * 256.0f), static_cast<uint32_t>(v * 256.0f), seed + 3) *
                       0.4f;
        case SurfaceTexture::Concrete: {
            // Distance to the nearest tile edge. The joint is at full depth below 0.008, about 2
            // pixels of 256, and the neighbouring tile supplies its other half.
            float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
            float joint = Smooth(0.008f, 0.018f, edge);
            return joint * (0.8f + Fbm(u, v, 16, 3, seed + 11) * 0.2f);
        }
        case SurfaceTexture::CorrugatedMetal:
            return 0.5f + 0.5f * std::sin(u * 2.0f * kPi * 8.0f);
        default:
            return 0.5f;
    }
}

// Zero means flat: HasNormalMap reads this, so a surface given relief in Height needs a strength
// here too.
float BumpStrength(SurfaceTexture surface) {
    switch (surface) {
        case SurfaceTexture::Asphalt:
            return 1.2f;
        case SurfaceTexture::Concrete:
            return 2.0f;
        case SurfaceTexture::CorrugatedMetal:
            return 6.0f;
        default:
            return 0.0f;
    }
}

// Fbm patterns follow u and v and keep their layout at any size; speckles follow x and y and stay
// one pixel wide.
Rgba AlbedoAt(SurfaceTexture surface, float u, float v, int x, int y, uint32_t seed) {
    const uint32_t ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    switch (surface) {
        case SurfaceTexture::Asphalt: {
            float grain = Random01(ux, uy, seed + 3);
            float blotch = Fbm(u, v, 4, 4, seed + 5);
            // Wheel-worn patches are lighter and smoother; tar-dark patches where it was mended.
            float worn = Smooth(0.55f, 0.75f, Fbm(u, v, 3, 3, seed + 9));
            float patch = Smooth(0.70f, 0.74f, Fbm(u, v, 2, 2, seed + 13));
            Rgba base{0.20f, 0.20f, 0.21f, 1.0f};
            Rgba c = Scale(base, 0.85f + blotch * 0.3f);
            // Grain scales the colour by 0.55 to 1.45. Wear lowers its share from 0.55 to 0.25,
            // which makes worn patches look smoother.
            c = Mix(c, Scale(c, 0.55f + grain * 0.9f), 0.55f - worn * 0.3f);
            if (grain > 0.985f) c = Mix(c, Rgba{0.55f, 0.54f, 0.52f, 1.0f}, 0.6f);  // stones in the mix
            c = Mix(c, Rgba{0.31f, 0.31f, 0.31f, 1.0f}, worn * 0.45f);
            // Mixed in last, so tar also covers stones and worn patches.
            c = Mix(c, Rgba{0.12f, 0.12f, 0.13f, 1.0f}, patch * 0.6f);
            return c;
        }
        case SurfaceTexture::PaintedLines: {
            // The per-pixel term shifts wear by up to 0.125 either way, which frays the edges of
            // the holes. Alpha is then exactly 0 or 1, with nothing between for a cutout to
            // misjudge.
            float wear = Fbm(u, v, 8, 4, seed + 17) + (Random01(ux, uy, seed + 19) - 0.5f) * 0.25f;
            float shade = 0.88f + Fbm(u, v, 16, 2, seed + 23) * 0.12f;
            return {shade, shade, shade * 0.98f, wear > 0.34f ? 1.0f : 0.0f};
        }
        case SurfaceTexture::Grass: {
            float clumps = Fbm(u, v, 6, 4, seed + 29);
            float dry = Smooth(0.6f, 0.8f, Fbm(u, v, 3, 3, seed + 31));
            // Integer division gives three rows one value, so the specks become short upright
            // strokes.
            float blade = Random01(ux, uy / 3u, seed + 37);
            Rgba green{0.22f, 0.42f, 0.13f, 1.0f};
            Rgba lush{0.30f, 0.55f, 0.18f, 1.0f};
            Rgba straw{0.52f, 0.52f, 0.27f, 1.0f};
            Rgba c = Mix(green, lush, clumps);
            c = Mix(c, straw, dry * 0.55f);
            return Scale(c, 0.78f + blade * 0.4f);
        }
        case SurfaceTexture::Concrete: {
            float blotch = Fbm(u, v, 4, 5, seed + 41);
            float pore = Random01(ux, uy, seed + 43);
            Rgba c = Scale(Rgba{0.64f, 0.63f, 0.60f, 1.0f}, 0.86f + blotch * 0.24f);
            // About 3 in 100 pixels become darker pores.
            if (pore > 0.97f) c = Scale(c, 0.78f);
            float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
            // Darkens the same border that Height lowers, down to 0.55 at the edge; keep the two
            // ranges close when changing either.
            return Scale(c, 0.55f + 0.45f * Smooth(0.006f, 0.014f, edge));
        }
        case SurfaceTexture::CorrugatedMetal: {
            // The same wave as in Height, so the crests are the lighter parts.
            float ridge = 0.5f + 0.5f * std::sin(u * 2.0f * kPi * 8.0f);
            float weather = Fbm(u, v, 4, 4, seed + 47);
            float streak = Fbm(u * 0.25f, v, 16, 2, seed + 53);
            Rgba steel{0.62f, 0.65f, 0.67f, 1.0f};
            Rgba c = Scale(steel, 0.82f + ridge * 0.16f);
            c = Mix(c, Rgba{0.45f, 0.47f, 0.48f, 1.0f}, Smooth(0.45f, 0.8f, weather) * 0.5f);
            return Scale(c, 0.92f + streak * 0.12f);
        }
    }
    return {1, 1, 1, 1};
}

uint8_t Byte(float v) {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1 gives 255.5, cut to 255.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

const char* NameOf(SurfaceTexture surface) {
    switch (surface) {
        case SurfaceTexture::Asphalt:
            return "Asphalt";
        case SurfaceTexture::PaintedLines:
            return "PaintedLines";
        case SurfaceTexture::Grass:
            return "Grass";
        case SurfaceTexture::Concrete:
            return "Concrete";
        case SurfaceTexture::CorrugatedMetal:
            return "CorrugatedMetal";
    }
    return "Surface";
}

}  // namespace

ProceduralTextures::ProceduralTextures(Runtime&) {}

ProceduralTextures& ProceduralTextures::Of(Runtime& runtime) {
    return runtime.Process<ProceduralTextures>();
}

bool ProceduralTextures::HasNormalMap(SurfaceTexture surface) {
    return BumpStrength(surface) > 0.0f;
}

Texture2D ProceduralTextures::GenerateAlbedo(SurfaceTexture surface, int size, uint32_t seed) {
    // Smaller requests are raised to 4, so the picture can be larger than asked for.
    size = std::max(size, 4);
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres, so the step from the last pixel to the next tile's first is
            // the same as between any two neighbours.
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            Rgba c = AlbedoAt(surface, u, v, x, y, seed);
            uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a);
        }
    return Texture2D(NameOf(surface), size, size, std::move(pixels));
}

Texture2D ProceduralTextures::GenerateNormal(SurfaceTexture surface, int size, uint32_t seed) {
    size = std::max(size, 4);
    // All heights come first because each normal reads four neighbours.
    std::vector<float> height(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            height[static_cast<size_t>(y) * size + x] =
                Height(surface, (static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                       (static_cast<float>(y) + 0.5f) / static_cast<float>(size), seed);
    // Twice the pixels halve the height step between neighbours; scaling by size evens that out,
    // with factor 1 at 256 and 2 at 512.
    const float strength = BumpStrength(surface) * static_cast<float>(size) / 256.0f;
    auto at = [&](int x, int y) {
        // Wraps past the border, so x = -1 reads the last column and slopes match across tiles.
        return height[static_cast<size_t>((y + size) % size) * size + static_cast<size_t>((x + size) % size)];
    };
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (at(x + 1, y) - at(x - 1, y)) * 0.5f * strength;
            float dy = (at(x, y + 1) - at(x, y - 1)) * 0.5f * strength;
            // Normalises (-dx, -dy, 1), which leans away from the rising side. Flat ground gives
            // (0, 0, 1), stored as 128, 128, 255.
            float inv = 1.0f / std::sqrt(dx * dx + dy * dy + 1.0f);
            uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = Byte(-dx * inv * 0.5f + 0.5f);
            p[1] = Byte(-dy * inv * 0.5f + 0.5f);
            p[2] = Byte(inv * 0.5f + 0.5f);
            p[3] = 255;
        }
    return Texture2D(std::string(NameOf(surface)) + "Normal", size, size, std::move(pixels));
}

namespace {
// The pictures depend on nothing but their kind, so each is drawn once for the program (drawing them
// shows in every test that builds a yard); every runtime still gets textures of its own.
const Texture2D& Drawn(SurfaceTexture surface, bool normal) {
    static std::mutex mutex;
    static std::map<std::pair<int, bool>, Texture2D> drawn;
    // Held while drawing too, so a second thread waits for the picture instead of drawing it
    // again.
    std::lock_guard<std::mutex> lock(mutex);
    const std::pair<int, bool> key(static_cast<int>(surface), normal);
    auto it = drawn.find(key);
    if (it == drawn.end())
        it = drawn
                 .emplace(key, normal ? ProceduralTextures::GenerateNormal(surface, ProceduralTextures::kSize)
                                      : ProceduralTextures::GenerateAlbedo(surface, ProceduralTextures::kSize))
                 .first;
    // The reference outlives the lock: a std::map does not move its elements when others are
    // added, and nothing is erased here.
    return it->second;
}
}  // namespace

std::shared_ptr<ImageTexture> ProceduralTextures::Albedo(SurfaceTexture surface) {
    // The enum value is the index, so kCount must grow with SurfaceTexture.
    auto& slot = albedo_[static_cast<int>(surface)];
    if (!slot) {
        slot = std::make_shared<ImageTexture>(Drawn(surface, false));
        slot->SetFilter(FilterMode::Trilinear);
        slot->SetWrap(TextureWrapMode::Repeat);
    }
    return slot;
}

std::shared_ptr<ImageTexture> ProceduralTextures::Normal(SurfaceTexture surface) {
    if (!HasNormalMap(surface)) return nullptr;
    auto& slot = normal_[static_cast<int>(surface)];
    if (!slot) {
        slot = std::make_shared<ImageTexture>(Drawn(surface, true));
        slot->SetFilter(FilterMode::Trilinear);
        slot->SetWrap(TextureWrapMode::Repeat);
    }
    return slot;
}

}  // namespace engine
