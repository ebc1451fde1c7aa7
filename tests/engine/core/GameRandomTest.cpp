/*
 * Checks that a seed fixes the whole sequence across mixed kinds of draw, and that results stay
 * inside half-open ranges.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameRandom.h"

namespace {

// Makes 50 rounds of four different calls, 200 values in all, cast to float so that one vector
// comparison covers them.
std::vector<float> Draws(engine::GameRandom& random) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(random.Draw(100)));
        out.push_back(static_cast<float>(random.Range(-3, 4)));
        out.push_back(random.Range(0.5f, 2.0f));
        out.push_back(random.Value());
    }
    return out;
}

TEST(GameRandomTest, ASeedRepeatsEveryDrawInOrderAndTheRangesHold) {
    engine::GameRandom a, b;
    a.Seed(1234);
    b.Seed(1234);
    EXPECT_EQ(a.GivenSeed(), 1234u);
    const std::vector<float> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    b.Seed(1235);
    EXPECT_NE(first, Draws(b));

    std::set<float> seen;
    // Steps by one round: offsets 0 to 3 hold the results of Draw, the integer Range, the float
    // Range and Value.
    for (size_t i = 0; i < first.size(); i += 4) {
        EXPECT_GE(first[i], 0.0f);
        EXPECT_LT(first[i], 100.0f);
        EXPECT_GE(first[i + 1], -3.0f);
        EXPECT_LT(first[i + 1], 4.0f);
        EXPECT_GE(first[i + 2], 0.5f);
        EXPECT_LT(first[i + 2], 2.0f);
        EXPECT_GE(first[i + 3], 0.0f);
        EXPECT_LT(first[i + 3], 1.0f);
        seen.insert(first[i]);
    }
    // Rules out a generator that stays in range by repeating a few values.
    EXPECT_GT(seen.size(), 10u);
    // Empty ranges give their lower end and draw nothing odd.
    EXPECT_EQ(a.Draw(0), 0);
    EXPECT_EQ(a.Draw(-5), 0);
    EXPECT_EQ(a.Range(4, 4), 4);
    // A reversed range counts as empty too and gives its first argument.
    EXPECT_EQ(a.Range(2.0f, 1.0f), 2.0f);
    EXPECT_FALSE(engine::GameRandom().GivenSeed().has_value());
}

}  // namespace
