#pragma once

#include <cstdint>
#include <random>

namespace game {

// The chance behind the ad draws of one process: runtime.Process<AdDrawRandom>(). Seeded from the
// device at first use; tests seed it to replay a run.
class AdDrawRandom {
  public:
    AdDrawRandom();

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform in [0, n); 0 when n <= 0.
    int32_t Draw(int32_t n);

  private:
    std::mt19937_64 engine_;
};

}  // namespace game
