#pragma once

#include "game/menus/CoinsDiamondsDisplayCount.h"

namespace game {

// The menus' older name for the balance display.
using BalanceDisplay = CoinsDiamondsDisplayCount;

}  // namespace game
