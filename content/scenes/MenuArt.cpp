#include "content/scenes/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/SpriteLibrary.h"

namespace content::art {

namespace {

struct Drawn {
    bool done = false;
};

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Signed distance from p to a rounded box centred at c with half size h and corner radius r.
float RoundedBox(float px, float py, float cx, float cy, float hx, float hy, float r) {
    const float qx = std::fabs(px - cx) - (hx - r);
    const float qy = std::fabs(py - cy) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float Segment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = Clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// A white picture whose alpha is `coverage` at each pixel centre (x right, y up, in pixels).
engine::Texture2D Paint(const char* name, int w, int h, const std::function<float(float, float)>& coverage) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = Clamp01(coverage(x + 0.5f, y + 0.5f));
            uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
        }
    return engine::Texture2D(name, w, h, std::move(pixels));
}

// Anti-aliased edge: one pixel of blend across the outline.
float Edge(float distance) {
    return Clamp01(0.5f - distance);
}

}  // namespace

void EnsureMenuArt(engine::Runtime& runtime) {
    Drawn& drawn = runtime.Process<Drawn>();
    if (drawn.done) return;
    drawn.done = true;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(runtime);

    // Corners of radius 24 in a 96 pixel square; the borders keep them round at any size.
    sprites.Register(
        kCard,
        Paint(kCard, 96, 96, [](float x, float y) { return Edge(RoundedBox(x, y, 48, 48, 48, 48, 24)); }),
        engine::Vector4(32, 32, 32, 32));
    sprites.Register(kRing,
                     Paint(kRing, 96, 96,
                           [](float x, float y) {
                               const float d = RoundedBox(x, y, 48, 48, 48, 48, 28);
                               return Edge(d) * Edge(-d - 6.0f);
                           }),
                     engine::Vector4(34, 34, 34, 34));
    // A blurred card: alpha falls off over 16 pixels outside a rounded core.
    sprites.Register(kSoftShadow,
                     Paint(kSoftShadow, 96, 96,
                           [](float x, float y) {
                               const float d = RoundedBox(x, y, 48, 48, 32, 32, 12);
                               const float t = Clamp01(1.0f - d / 16.0f);
                               return d <= 0.0f ? 1.0f : t * t * (3.0f - 2.0f * t);
                           }),
                     engine::Vector4(40, 40, 40, 40));

    // A padlock: a shackle arch over a rounded body with the keyhole cut out.
    sprites.Register(
        kLock, Paint(kLock, 96, 96, [](float x, float y) {
            const float body = RoundedBox(x, y, 48, 34, 31, 25, 8);
            float shackle;
            if (y >= 60.0f)
                shackle = std::fabs(std::hypot(x - 48.0f, y - 60.0f) - 18.0f) - 5.0f;
            else
                shackle = std::min(Segment(x, y, 30, 48, 30, 60), Segment(x, y, 66, 48, 66, 60)) - 5.0f;
            const float lock = std::min(body, shackle);
            const float hole =
                std::min(std::hypot(x - 48.0f, y - 38.0f) - 6.0f, RoundedBox(x, y, 48, 28, 3, 8, 2));
            return Edge(lock) * Clamp01(hole + 0.5f);
        }));

    // Top to bottom: deep navy into a dusk teal, drawn once and stretched over the screen.
    {
        const int h = 256;
        std::vector<uint8_t> pixels(static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y) {
            const float t = static_cast<float>(y) / (h - 1);  // 0 at the bottom
            const float r = 0.05f + (0.09f - 0.05f) * t, g = 0.30f + (0.13f - 0.30f) * t,
                        b = 0.42f + (0.27f - 0.42f) * t;
            uint8_t* p = &pixels[static_cast<size_t>(y) * 4];
            p[0] = static_cast<uint8_t>(r * 255.0f);
            p[1] = static_cast<uint8_t>(g * 255.0f);
            p[2] = static_cast<uint8_t>(b * 255.0f);
            p[3] = 255;
        }
        sprites.Register(kBackdrop, engine::Texture2D(kBackdrop, 1, h, std::move(pixels)));
    }
}

}  // namespace content::art
