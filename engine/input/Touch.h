#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the frame sees it. Positions are pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame; zero in the frame the finger went down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // 1 for a single tap; 2, 3, ... when the finger comes back down quickly near the last lift.
    int tapCount = 1;
};

}  // namespace engine
