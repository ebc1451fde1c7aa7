#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// The one source of chance behind the game's rules (rewards, tips, gifts, ad draws, arena looks):
// runtime.Process<GameRandom>(). Seeded from the device unless a seed is given (--seed N), so a
// seeded run draws the same numbers in the same order every time. Cosmetic jitter and the SDK
// stand-ins keep their own sources, so they cannot shift the rules' draws.
class GameRandom {
  public:
    GameRandom();

    void Seed(uint64_t seed);
    // The seed given with Seed(); nullopt while the source is seeded from the device.
    std::optional<uint64_t> GivenSeed() const { return givenSeed_; }

    // Uniform in [0, n); 0 when n <= 0.
    int32_t Draw(int32_t n);
    // Uniform in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // Uniform in [min, max); min when max <= min.
    float Range(float min, float max);
    // Uniform in [0, 1).
    float Value();

  private:
    std::mt19937_64 engine_;
    std::optional<uint64_t> givenSeed_;
};

}  // namespace engine
