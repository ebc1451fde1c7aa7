#include "engine/input/ButtonState.h"

namespace engine {

bool ButtonState::Apply(bool pressed) {
    // Checked before the no-op test: in press, release, press the second press must wait behind the release.
    if (changed_) return false;
    if (pressed == held_) return true;
    held_ = pressed;
    down_ = pressed;
    up_ = !pressed;
    changed_ = true;
    return true;
}

}  // namespace engine
