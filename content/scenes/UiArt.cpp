#include "content/scenes/UiArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector4.h"
#include "engine/ui/SpriteLibrary.h"

namespace content {

namespace {

// Coverage (0..1) of a pixel centre by a shape given as a signed distance in pixels (negative inside).
float Cover(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float RoundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    float qx = std::fabs(x - cx) - (halfW - radius), qy = std::fabs(y - cy) - (halfH - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Paints a width x height picture, rows bottom-up; `shade` gives brightness and coverage per pixel.
engine::Texture2D Paint(const std::string& name, int width, int height,
                        const std::function<void(float x, float y, float& light, float& alpha)>& shade) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float light = 1.0f, alpha = 0.0f;
            shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, light, alpha);
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            auto v = static_cast<uint8_t>(std::lround(std::clamp(light, 0.0f, 1.0f) * 255.0f));
            p[0] = p[1] = p[2] = v;
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        }
    return engine::Texture2D(name, width, height, std::move(pixels));
}

}  // namespace

void RegisterUiArt(engine::Runtime& runtime) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(runtime);

    // A panel with rounded corners, a thin darker rim and a soft top light; corners stay unstretched.
    library.Register("ButtonBackground", Paint("ButtonBackground", 64, 64, [](float x, float y, float& l, float& a) {
                         float d = RoundedBox(x, y, 32.0f, 32.0f, 31.5f, 31.5f, 16.0f);
                         a = Cover(d);
                         l = d > -2.5f ? 0.78f : 0.9f + 0.1f * (y / 64.0f);
                     }),
                     engine::Vector4(20.0f, 20.0f, 20.0f, 20.0f));

    library.Register("LoadingBarTrack", Paint("LoadingBarTrack", 64, 32, [](float x, float y, float& l, float& a) {
                         a = Cover(RoundedBox(x, y, 32.0f, 16.0f, 31.5f, 15.5f, 15.5f));
                         l = 1.0f;
                     }),
                     engine::Vector4(16.0f, 0.0f, 16.0f, 0.0f));

    // The fill is cut by its fill amount, so it is drawn whole across the bar: a glossy band.
    library.Register("LoadingBarFill", Paint("LoadingBarFill", 512, 32, [](float x, float y, float& l, float& a) {
        a = Cover(RoundedBox(x, y, 256.0f, 16.0f, 253.5f, 13.5f, 13.5f));
        l = 0.82f + 0.18f * std::clamp((y - 8.0f) / 20.0f, 0.0f, 1.0f);
    }));

    library.Register("LoadingTextMask", Paint("LoadingTextMask", 256, 16, [](float x, float y, float& l, float& a) {
        float edge = std::min(x, 256.0f - x) / 24.0f;
        float mid = 1.0f - std::fabs(y - 8.0f) / 8.0f;
        a = std::clamp(edge, 0.0f, 1.0f) * std::clamp(mid, 0.0f, 1.0f);
        l = 1.0f;
    }));

    // A box truck facing right: cargo box, cab with a window, two wheels with hubs.
    library.Register("LoadingTruck", Paint("LoadingTruck", 160, 96, [](float x, float y, float& l, float& a) {
        float box = RoundedBox(x, y, 58.0f, 56.0f, 50.0f, 30.0f, 4.0f);
        float cab = RoundedBox(x, y, 130.0f, 46.0f, 22.0f, 20.0f, 6.0f);
        float window = RoundedBox(x, y, 136.0f, 54.0f, 11.0f, 8.0f, 3.0f);
        float chassis = RoundedBox(x, y, 80.0f, 26.0f, 74.0f, 5.0f, 2.0f);
        float body = std::min({box, cab, chassis});
        float wheels = std::min(Circle(x, y, 36.0f, 20.0f, 14.0f), Circle(x, y, 126.0f, 20.0f, 14.0f));
        float hubs = std::min(Circle(x, y, 36.0f, 20.0f, 5.0f), Circle(x, y, 126.0f, 20.0f, 5.0f));
        float bodyCover = Cover(body) * (1.0f - Cover(window));
        float wheelCover = Cover(wheels);
        a = std::max({bodyCover, wheelCover, Cover(window) * Cover(cab) * 0.55f});
        l = wheelCover > 0.0f ? (Cover(hubs) > 0.5f ? 0.85f : 0.25f) : 1.0f;
        if (bodyCover > 0.0f && wheelCover <= 0.0f && box < 0.0f && std::fabs(y - 56.0f) < 2.0f) l = 0.8f;
    }));
}

}  // namespace content
