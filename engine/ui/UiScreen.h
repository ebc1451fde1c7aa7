#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

class Runtime;

// The size in pixels of the screen the canvases cover; one per runtime (UiScreen::Of). Headless runs
// read the size set here (1280x720 until set); the UI renderer installs a source that reads the
// renderer's screen, so layout follows the window and enlarged screenshots.
class UiScreen {
  public:
    static UiScreen& Of(Runtime& runtime);

    Vector2 Size() const;
    // Sizes below 1 become 1.
    void SetSize(int width, int height);
    // Asked every time the size is read, instead of the set size; an empty function removes it.
    void SetSource(std::function<Vector2()> source) { source_ = std::move(source); }

  private:
    Vector2 size_{1280.0f, 720.0f};
    std::function<Vector2()> source_;
};

}  // namespace engine
