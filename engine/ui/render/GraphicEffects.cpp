/*
 * Runs the mesh effects and shadows of one object over its triangle list in two passes. The first
 * lets recolouring effects change the vertices in place; the second runs what adds copies, each
 * step working on the output of the one before. Copies go ahead of the existing triangles in the
 * list, so they are drawn first and end up behind.
 */
#include "engine/ui/render/GraphicEffects.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/render/BaseMeshEffect.h"

namespace engine {

namespace {
void AddCopy(const std::vector<UiVertex>& source, const Shadow& effect, const Vector2& offset,
             std::vector<UiVertex>& out) {
    for (const UiVertex& v : source) {
        UiVertex c = v;
        c.position += offset;
        c.color = effect.EffectColor();
        // A vertex at alpha 0.5 under an effect colour of alpha 0.5 gives a copy at 0.25, so a
        // fading graphic's shadow fades with it.
        if (effect.UseGraphicAlpha()) c.color.a *= v.color.a;
        out.push_back(c);
    }
}
}  // namespace

void GraphicEffects::Apply(const SceneObject& object, std::vector<UiVertex>& triangles, const Rect& rect) {
    for (const auto& component : object.Components())
        if (auto* mesh = dynamic_cast<BaseMeshEffect*>(component.get()))
            if (!mesh->IsDestroyed() && mesh->IsActiveAndEnabled() && !mesh->CopiesGeometry() && !triangles.empty())
                mesh->ModifyMesh(triangles, rect);
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || triangles.empty()) continue;
        if (auto* mesh = dynamic_cast<BaseMeshEffect*>(component.get())) {
            if (mesh->IsActiveAndEnabled() && mesh->CopiesGeometry()) mesh->ModifyMesh(triangles, rect);
            continue;
        }
        auto* effect = dynamic_cast<Shadow*>(component.get());
        if (!effect || !effect->IsActiveAndEnabled()) continue;
        const Vector2 d = effect->EffectDistance();
        std::vector<UiVertex> result;
        if (dynamic_cast<Outline*>(effect)) {
            // Four diagonal copies plus the original make five times the triangles. Effects
            // multiply: a shadow followed by an outline gives 2 * 5 = 10 times.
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
