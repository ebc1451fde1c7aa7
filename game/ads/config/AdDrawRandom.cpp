/*
 * Draws uniform whole numbers from 0 to n - 1, or 0 when n is not positive.
 */
#include "game/ads/config/AdDrawRandom.h"

namespace game {

AdDrawRandom::AdDrawRandom() : engine_(std::random_device{}()) {}

int32_t AdDrawRandom::Draw(int32_t n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

}  // namespace game
