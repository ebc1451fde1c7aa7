#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/render/UiVertex.h"

namespace engine {

class SceneObject;

// Shadow and Outline components and mesh effects (BaseMeshEffect) on a graphic's object, applied
// to its triangles in component order: a shadow adds offset copies of everything so far, behind it.
class GraphicEffects {
  public:
    static void Apply(const SceneObject& object, std::vector<UiVertex>& triangles, const Rect& rect);
};

}  // namespace engine
