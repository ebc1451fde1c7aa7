/*
 * Draws numbers from a single 64-bit Mersenne Twister; an empty range returns early and uses up no
 * draw, so it does not shift the ones after it.
 */
#include "engine/core/GameRandom.h"

namespace engine {

GameRandom::GameRandom() : engine_(std::random_device{}()) {}

void GameRandom::Seed(uint64_t seed) {
    engine_.seed(seed);
    givenSeed_ = seed;
}

int32_t GameRandom::Draw(int32_t n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

int32_t GameRandom::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int32_t>(min, max - 1)(engine_);
}

float GameRandom::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

float GameRandom::Value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
}

}  // namespace engine
