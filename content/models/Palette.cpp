/*
 * Hands out shared materials, making each look once. The public functions describe a look as a
 * kind, a colour and up to two numbers, and Cached returns the stored material for that key or
 * makes and stores a new one. Callers with the same look hold the same object, so changing a
 * returned material changes it for all of them.
 */
#include "content/models/Palette.h"

#include <map>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"

namespace content::models {

namespace {

using Key = std::tuple<int, float, float, float, float, float, float>;

struct Palette {
    std::map<Key, std::shared_ptr<engine::Material>> byLook;
};

// What a material is made from; surfaces count on from the last of these by their texture.
enum Kind { kLit, kGlow, kGlass, kSheet, kSurface };

// `make` runs only on a miss, before this returns, so its lambda may capture the caller's
// arguments by reference. Whatever varies in the lambda must also be in the key, or two looks
// would share one material. Numbers match exactly: gloss 0.2 and 0.21 are two materials.
template <typename Make>
std::shared_ptr<engine::Material> Cached(engine::Runtime& runtime, int kind, const engine::Color& c, float a, float b,
                                         Make make) {
    auto& cache = runtime.Process<Palette>().byLook;
    Key key{kind, c.r, c.g, c.b, c.a, a, b};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto m = make();
    cache.emplace(key, m);
    return m;
}

}  // namespace

std::shared_ptr<engine::Material> Lit(engine::Runtime& runtime, const engine::Color& color, float gloss) {
    return Cached(runtime, kLit, color, gloss, 0.0f, [&] { return engine::Materials::Lit(color, gloss); });
}

std::shared_ptr<engine::Material> Glow(engine::Runtime& runtime, const engine::Color& color, float glow) {
    return Cached(runtime, kGlow, color, glow, 0.0f, [&] {
        // The emission is the colour scaled by glow: a red of 0.5 at glow 0.8 emits 0.4. Alpha
        // isn't scaled.
        return engine::Materials::Emissive(color, engine::Color(color.r * glow, color.g * glow, color.b * glow, 1.0f));
    });
}

std::shared_ptr<engine::Material> Glass(engine::Runtime& runtime, const engine::Color& tint) {
    // A soft reflection: the glass should show who sits behind it rather than mirror the sky.
    return Cached(runtime, kGlass, tint, 0.0f, 0.0f,
                  [&] { return engine::Materials::Glass(tint, engine::Color(0.5f, 0.57f, 0.65f, 1.0f)); });
}

std::shared_ptr<engine::Material> Surface(engine::Runtime& runtime, engine::SurfaceTexture surface,
                                          const engine::Vector2& tiling, const engine::Color& tint) {
    // Each texture gets its own kind number, from kSurface upwards, so kSurface must stay last in
    // Kind or a texture could share a number with another kind.
    return Cached(runtime, kSurface + static_cast<int>(surface), tint, tiling.x, tiling.y,
                  [&] { return engine::Materials::Surface(runtime, surface, tiling, tint); });
}

std::shared_ptr<engine::Material> PaintedSheet(engine::Runtime& runtime, const engine::Vector2& tiling,
                                               const engine::Color& color) {
    // kSheet keeps this apart from a plain corrugated Surface of the same tiling and colour, which
    // doesn't get the two settings below.
    return Cached(runtime, kSheet, color, tiling.x, tiling.y, [&] {
        auto m = engine::Materials::Surface(runtime, engine::SurfaceTexture::CorrugatedMetal, tiling, color);
        m->SetFloat("_Metallic", 0.05f);
        m->SetFloat("_Glossiness", 0.4f);
        return m;
    });
}

}  // namespace content::models
