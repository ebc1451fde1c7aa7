#include "packages/sdk/core/SeededRandom.h"

namespace sdk {

void SeededRandom::Reseed(uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

double SeededRandom::Next01() {
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

double SeededRandom::Range(double min, double max) {
    if (max <= min) return min;
    return min + (max - min) * Next01();
}

}  // namespace sdk
