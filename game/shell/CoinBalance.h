#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace game {

// `balance` + `amount`, held between 0 and the largest int: a reward never wraps a full purse
// negative, and a charge never leaves a debt.
int AddToBalance(int balance, int64_t amount);

// Adds `amount` (negative to take away) to the int stored under `key` (0 when absent) the same way;
// returns the new balance.
int AddToStoredBalance(engine::KeyValueStore& store, std::string_view key, int64_t amount);

}  // namespace game
