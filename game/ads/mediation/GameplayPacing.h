#pragma once

#include <functional>

namespace game {

// What the facade's start-up takes from the gameplay settings asset: the frame pacing and the
// number of levels. The asset lives above the ads in the module order, so a scene hands a reader
// of it to the facade instead of the facade reaching up for it.
struct GameplayPacing {
    // The engine's vertical-sync count (0 off).
    int vSyncCount = 0;
    int targetFrameRate = 60;
    int totalLevels = 0;
};

using GameplayPacingReader = std::function<GameplayPacing()>;

}  // namespace game
