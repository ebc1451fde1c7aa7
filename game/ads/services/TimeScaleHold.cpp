/*
 * Slows the game clock while held and restores it only if nobody else changed it.
 */
#include "game/ads/services/TimeScaleHold.h"

#include <algorithm>

#include "engine/core/GameClock.h"

namespace game {

void TimeScaleHold::Begin(engine::GameClock& clock, float cap) {
    if (held_) return;
    held_ = true;
    found_ = clock.TimeScale();
    clock.SetTimeScale(std::min(found_, cap));
    // Read back from the clock, so End compares against what the clock itself reports.
    left_ = clock.TimeScale();
}

void TimeScaleHold::End(engine::GameClock& clock) {
    if (!held_) return;
    held_ = false;
    if (clock.TimeScale() == left_) clock.SetTimeScale(found_);
}

}  // namespace game
