#include "engine/core/GameClock.h"

#include <algorithm>

namespace engine {

void GameClock::BeginFrame(float realDelta) {
    inFrame_ = true;
    realDelta = std::max(0.0f, realDelta);
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    // A long stall (a breakpoint, a slow load) must not fast-forward the game: cap the step.
    deltaTime_ = std::min(realDelta, kMaximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
}

bool GameClock::NextFixedStep() {
    // Fixed time trails game time; steps run until it has caught up. Small epsilon so that
    // 0.02 s frames give exactly one step each despite rounding.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) {
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
