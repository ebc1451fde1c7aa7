#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Runtime;

// Which UI graphics a screen point hits: raycast targets that are drawn on an enabled canvas, not
// below a canvas group that lets raycasts through, inside every mask above them and inside their
// rectangle, and that accept the point (an image's alpha threshold). Topmost first: highest sorting
// order, then last drawn.
class GraphicRaycaster {
  public:
    static std::vector<RaycastResult> RaycastAll(Runtime& runtime, const Vector2& screenPoint);
};

}  // namespace engine
