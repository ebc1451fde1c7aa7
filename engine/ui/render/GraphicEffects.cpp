#include "engine/ui/render/GraphicEffects.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"

namespace engine {

namespace {
void AddCopy(const std::vector<UiVertex>& source, const Shadow& effect, const Vector2& offset,
             std::vector<UiVertex>& out) {
    for (const UiVertex& v : source) {
        UiVertex c = v;
        c.position += offset;
        c.color = effect.EffectColor();
        if (effect.UseGraphicAlpha()) c.color.a *= v.color.a;
        out.push_back(c);
    }
}
}  // namespace

void GraphicEffects::Apply(const SceneObject& object, std::vector<UiVertex>& triangles) {
    for (Shadow* effect : object.GetComponents<Shadow>()) {
        if (!effect->IsActiveAndEnabled() || triangles.empty()) continue;
        const Vector2 d = effect->EffectDistance();
        std::vector<UiVertex> result;
        if (dynamic_cast<Outline*>(effect)) {
            result.reserve(triangles.size() * 5);
            for (Vector2 offset :
                 {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)})
                AddCopy(triangles, *effect, offset, result);
        } else {
            result.reserve(triangles.size() * 2);
            AddCopy(triangles, *effect, d, result);
        }
        result.insert(result.end(), triangles.begin(), triangles.end());
        triangles = std::move(result);
    }
}

}  // namespace engine
