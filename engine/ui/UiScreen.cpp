/*
 * Supplies the screen size with both sides at least 1, whether set or read from the source: a
 * source giving 0x720 yields 1x720.
 */
#include "engine/ui/UiScreen.h"

#include "engine/core/Runtime.h"

namespace engine {

UiScreen& UiScreen::Of(Runtime& runtime) {
    return runtime.Process<UiScreen>();
}

Vector2 UiScreen::Size() const {
    if (!source_) return size_;
    Vector2 s = source_();
    return Vector2(s.x < 1.0f ? 1.0f : s.x, s.y < 1.0f ? 1.0f : s.y);
}

void UiScreen::SetSize(int width, int height) {
    size_ = Vector2(static_cast<float>(width < 1 ? 1 : width), static_cast<float>(height < 1 ? 1 : height));
}

}  // namespace engine
