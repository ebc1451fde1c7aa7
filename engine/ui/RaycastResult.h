#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    // Draw position over all canvases: higher draws later, over lower.
    int depth = -1;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
