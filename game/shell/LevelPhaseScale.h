#pragma once

#include <functional>

#include "engine/core/Runtime.h"
#include "game/shell/TimeScales.h"

namespace game {

// The time scale the running level's phase wants (play, objective panel, pause, fail, complete).
// A dialogue over the level that closes (the exit dialogue) gives the clock back through this
// instead of to plain play, so "No" over the pause screen leaves the level paused. The level's
// screens handler answers while its scene runs; with no level it is play.
struct LevelPhaseScale {
    std::function<float()> current;

    static float Of(engine::Runtime& runtime) {
        const LevelPhaseScale& source = runtime.Process<LevelPhaseScale>();
        return source.current ? source.current() : kPlayTimeScale;
    }
};

}  // namespace game
