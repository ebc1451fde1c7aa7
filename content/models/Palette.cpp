#include "content/models/Palette.h"

#include <map>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"

namespace content::models {

namespace {

using Key = std::tuple<int, float, float, float, float, float>;

struct Materials {
    std::map<Key, std::shared_ptr<engine::Material>> byLook;
};

enum Kind { kLit, kGlow, kGlass };

template <typename Make>
std::shared_ptr<engine::Material> Cached(engine::Runtime& runtime, Kind kind, const engine::Color& c, float value,
                                         Make make) {
    auto& cache = runtime.Process<Materials>().byLook;
    Key key{kind, c.r, c.g, c.b, c.a, value};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto m = make();
    cache.emplace(key, m);
    return m;
}

}  // namespace

std::shared_ptr<engine::Material> Lit(engine::Runtime& runtime, const engine::Color& color, float gloss) {
    return Cached(runtime, kLit, color, gloss, [&] {
        auto m = std::make_shared<engine::Material>("Standard");
        m->SetColor(color);
        m->SetFloat("_Glossiness", gloss);
        return m;
    });
}

std::shared_ptr<engine::Material> Glow(engine::Runtime& runtime, const engine::Color& color, float glow) {
    return Cached(runtime, kGlow, color, glow, [&] {
        auto m = std::make_shared<engine::Material>("Standard");
        m->SetColor(color);
        m->SetFloat("_Glossiness", 0.8f);
        m->SetColor("_EmissionColor", engine::Color(color.r * glow, color.g * glow, color.b * glow, 1.0f));
        return m;
    });
}

std::shared_ptr<engine::Material> Glass(engine::Runtime& runtime, const engine::Color& tint) {
    return Cached(runtime, kGlass, tint, 0.0f, [&] {
        auto m = std::make_shared<engine::Material>("Unlit/Transparent");
        m->SetColor(tint);
        return m;
    });
}

}  // namespace content::models
