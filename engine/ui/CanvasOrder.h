#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Runtime;

// The UI graphics of every root canvas in the order they draw: canvases by sorting order, each in
// hierarchy order (a parent before its children). Drawing walks it forward, pointer hits backward.
// The pointers are borrows for the current call.
class CanvasOrder {
  public:
    struct Entry {
        Graphic* graphic = nullptr;
        const Canvas* canvas = nullptr;
        // Canvas groups' alpha multiplied down the tree.
        float groupAlpha = 1.0f;
        bool blocksRaycasts = true;
        // False for the graphic of a mask that hides it.
        bool draws = true;
        // Screen pixels the graphic is clipped to, when a mask above it clips.
        bool clipped = false;
        Rect clip;
    };

    static std::vector<Entry> Collect(Runtime& runtime);
};

}  // namespace engine
