#pragma once

#include <string>

namespace engine {

// Sprite names a sprite-swap control shows on its target image in each state; an empty name, or
// the normal state, shows the image's own sprite.
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

}  // namespace engine
