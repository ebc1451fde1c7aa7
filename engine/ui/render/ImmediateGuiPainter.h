#pragma once

#include <vector>

#include "engine/ui/ImmediateGui.h"

namespace engine {

class UiDrawList;
class UiRenderer;

// The developer panels' look: dark translucent boxes, grey buttons (lighter under the pointer),
// check boxes and scroll bars, white 13 px text.
class ImmediateGuiPainter {
  public:
    static constexpr int kFontPixels = 13;

    // `screenHeight` turns the panels' top-left coordinates into the screen's bottom-left ones;
    // `pointer` is in screen pixels, origin bottom-left.
    static void Paint(const std::vector<ImmediateGui::Element>& elements, float screenHeight,
                      const Vector2& pointer, UiRenderer& renderer, UiDrawList& out);
};

}  // namespace engine
