#pragma once

#include <cstdint>
#include <random>

namespace sdk {

// The stand-ins' only source of chance. mt19937_64 is fully specified by the standard, and the
// conversions below are our own, so one seed gives one sequence on every platform.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed = 0) { Reseed(seed); }

    void Reseed(uint64_t seed);
    uint64_t Seed() const { return seed_; }

    // Uniform in [0, 1).
    double Next01();
    // Uniform in [min, max]; min when max <= min.
    double Range(double min, double max);
    // True with the given probability: always for 1, never for 0.
    bool Chance(double probability) { return Next01() < probability; }

private:
    std::mt19937_64 engine_;
    uint64_t seed_ = 0;
};

}  // namespace sdk
