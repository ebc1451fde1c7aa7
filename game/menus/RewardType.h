/*
 * Gives the three reward kinds fixed numbers, the same ones RandomCardTier draws by.
 */
#pragma once

namespace game {

enum class RewardType { Product = 0, Coins = 1, Diamonds = 2 };

}  // namespace game
