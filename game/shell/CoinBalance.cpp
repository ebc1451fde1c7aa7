/*
 * Adds in 64 bits and clamps before narrowing to int; the stored variant reads, adds and writes
 * back in one call.
 */
#include "game/shell/CoinBalance.h"

#include <algorithm>
#include <limits>

#include "engine/store/KeyValueStore.h"

namespace game {

int AddToBalance(int balance, int64_t amount) {
    // A negative balance counts as 0: -5 plus 10 gives 10, and 30 minus 50 gives 0.
    const int64_t sum = static_cast<int64_t>(std::max(balance, 0)) + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int AddToStoredBalance(engine::KeyValueStore& store, std::string_view key, int64_t amount) {
    const int balance = AddToBalance(store.GetInt(key, 0), amount);
    store.SetInt(key, balance);
    return balance;
}

}  // namespace game
