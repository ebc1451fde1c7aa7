#pragma once

#include "engine/core/GameRandom.h"

namespace game {

// The ad draws are a rule of the game: they take their chance from the game's one random source,
// so --seed makes them repeat with every other draw the rules make.
using AdDrawRandom = engine::GameRandom;

}  // namespace game
