#pragma once

#include "engine/math/Vector3.h"

namespace game {

// One level start record of a level file.
struct Level {
    engine::Vector3 StartPosition;
    int DifficultyFactor = 0;
};

}  // namespace game
