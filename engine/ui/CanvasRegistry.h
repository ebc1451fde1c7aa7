#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;
class Runtime;

// The enabled canvases of one runtime (CanvasRegistry::Of), which drawing and hit testing walk.
class CanvasRegistry {
  public:
    static CanvasRegistry& Of(Runtime& runtime);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Enabled root canvases (no canvas above them), lowest sorting order first, ties in the order they
    // were enabled: the order they draw in.
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;
    // A graphic on a canvas without a RectTransform has no place to draw in: an error, said once per
    // graphic.
    void ReportMisplaced(Graphic& graphic);

  private:
    std::vector<Ref<Canvas>> canvases_;
    std::unordered_set<Ref<Graphic>> reported_;
};

}  // namespace engine
