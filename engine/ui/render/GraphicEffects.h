#pragma once

#include <vector>

#include "engine/ui/render/UiVertex.h"

namespace engine {

class SceneObject;

// Shadow and Outline components on a graphic's object, applied to its triangles in component
// order: each adds offset copies of everything so far, behind it.
class GraphicEffects {
  public:
    static void Apply(const SceneObject& object, std::vector<UiVertex>& triangles);
};

}  // namespace engine
