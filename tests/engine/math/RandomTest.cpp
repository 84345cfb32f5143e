/*
 * Checks that the shared random generator repeats itself from a seed and keeps to the ends of its
 * ranges.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::Random;

// Seeding first makes each call independent of draws made earlier, since the generator's state is
// static and shared by all callers.
std::vector<float> Draws(std::uint32_t seed, int count) {
    Random::Seed(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(-2.0f, 3.0f));
    return values;
}

TEST(RandomTest, HelloTheSameSeedGivesTheSameNumbers) {
    EXPECT_EQ(Draws(7, 50), Draws(7, 50));
    EXPECT_NE(Draws(7, 50), Draws(8, 50));
}

TEST(RandomTest, FloatRangesHoldBothEndsIntRangesLeaveOutTheTop) {
    Random::Seed(3);
    std::set<int> ints;
    // With three possible integers, 2000 draws leave practically no chance that one of them never
    // turns up.
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        ints.insert(Random::Range(1, 4));
    }
    EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty int range gives its lower end";
}

}  // namespace
