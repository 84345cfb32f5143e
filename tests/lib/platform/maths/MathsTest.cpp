/*
 * Exercises random numbers, vector sums across two and three dimensions, and the shortest turn
 * between two angles. The fixture seeds the shared generator before its tests, so the random
 * checks see the same draws on every run.
 */
#include "lib/platform/maths/Maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/math/Random.h"

namespace {

using lib::Maths;

class MathsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::Seed(12345); }
};

TEST_F(MathsTest, HelloRandomIntIncludesBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) seen.insert(Maths::RandomInt(1, 6));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Maths::RandomInt(3, 3), 3);
    // Both ends are included, so a range ending at INT_MAX must work although one past its end
    // does not fit an int. The result cannot exceed INT_MAX, which leaves the lower end to check.
    EXPECT_GE(Maths::RandomInt(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST_F(MathsTest, ChancesAndSigns) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(Maths::RandomChance(1.0f));
        const int sign = Maths::RandomSign();
        EXPECT_TRUE(sign == 1 || sign == -1);
    }
}

TEST_F(MathsTest, RandomVectorsShareOrSplitTheirComponents) {
    const engine::Vector3 same = Maths::RandomFloat3(2.0f, 3.0f);
    // One draw fills all three components here, whereas RandomFloats2 below draws separately for x
    // and y.
    EXPECT_EQ(same.x, same.y);
    EXPECT_EQ(same.y, same.z);
    EXPECT_GE(same.x, 2.0f);
    EXPECT_LE(same.x, 3.0f);
    const engine::Vector2 apart = Maths::RandomFloats2(0.0f, 1.0f);
    EXPECT_NE(apart.x, apart.y);
}

TEST_F(MathsTest, SumsOfMixedVectors) {
    EXPECT_EQ(Maths::Add2(engine::Vector3{1, 2, 3}, engine::Vector2{1, 1}), (engine::Vector2{2, 3}));
    // The missing z of the two-dimensional operand counts as 0, hence 0 - 1 = -1; Add2 drops z
    // instead.
    EXPECT_EQ(Maths::Subtract3(engine::Vector2{1, 2}, engine::Vector3{1, 1, 1}), (engine::Vector3{0, 1, -1}));
}

struct TurnCase {
    float from, to, expected;
};

class RotationDiffTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RotationDiffTest, TheShortestSignedTurn) {
    EXPECT_NEAR(Maths::RotationDiffDeg(GetParam().from, GetParam().to), GetParam().expected, 1e-3f);
}

// From 350 to 10 the way through 360 is 20, not -340; whole turns fall away, so 720 to 45 is 45;
// and -170 to 170 is 340 the long way, thus -20.
INSTANTIATE_TEST_SUITE_P(Turns, RotationDiffTest,
                         ::testing::Values(TurnCase{350, 10, 20}, TurnCase{10, 350, -20}, TurnCase{0, 90, 90},
                                           TurnCase{720, 45, 45}, TurnCase{-170, 170, -20}));

}  // namespace
