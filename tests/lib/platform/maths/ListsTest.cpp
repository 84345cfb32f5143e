/*
 * Checks the list and array helpers: joining, removing duplicates, text forms, random picks and
 * shuffles. The random tests lean on the engine's shared generator, which the helpers draw from,
 * so reseeding it before a call fixes the outcome. The parameterised shuffle test goes furthest:
 * it replays the expected swaps itself and compares both shuffles with them, down to the number of
 * draws used.
 */
#include "lib/platform/maths/Lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "lib/platform/maths/Arrays.h"
#include "lib/platform/maths/Maths.h"

namespace {

using lib::Arrays;
using lib::Lists;

TEST(ListsTest, HelloUnionKeepsTheFirstListsDuplicates) {
    // The second list adds just what is not there yet: 2 is present and 3 is new, while the
    // repeated 1 of the first list stays. DeDupe would drop that 1, and Concat drops nothing.
    EXPECT_EQ(Lists::Union(std::vector<int>{1, 1, 2}, std::vector<int>{2, 3}), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(Lists::DeDupe(std::vector<int>{1, 1, 2}), (std::vector<int>{1, 2}));
    EXPECT_EQ(Lists::Concat(std::vector<int>{1}, std::vector<int>{1, 2}), (std::vector<int>{1, 1, 2}));
}

TEST(ListsTest, TextForms) {
    EXPECT_EQ(Lists::Contents(std::vector<std::string>{"a", "b"}), "a, b");
    EXPECT_EQ(Lists::Join(std::vector<int>{1, 2, 3}, "-"), "1-2-3");
    EXPECT_EQ(Lists::Join(std::vector<int>{}, "-"), "");
}

TEST(ListsTest, ShufflesKeepTheElementsAndRepeatWithTheSeed) {
    std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> second = first;
    engine::Random::Seed(7);
    Lists::Shuffle(first);
    engine::Random::Seed(7);
    Lists::Shuffle(second);
    // Both copies have to be compared before the sort below, which puts the first one back in
    // order to show that no element was lost or doubled.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

struct ShuffleCase {
    std::uint32_t seed;
    int size;
};

class ListsShuffleTest : public ::testing::TestWithParam<ShuffleCase> {};

// The swaps a shuffle makes: element i with element RandomInt(0, i), i from the last index
// down to 1, drawn from the same seeded generator.
std::vector<int> SwappedBySeed(std::uint32_t seed, int size) {
    std::vector<int> expected(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) expected[static_cast<std::size_t>(i)] = i;
    engine::Random::Seed(seed);
    // Size 6 takes five draws, for i = 5 down to 1; sizes 0 and 1 never enter the loop and leave
    // the generator as it was seeded.
    for (int i = size - 1; i >= 1; --i) {
        std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(lib::Maths::RandomInt(0, i))]);
    }
    return expected;
}

TEST_P(ListsShuffleTest, EachIndexFromTheLastDownSwapsWithARandomIndexUpToItself) {
    const auto [seed, size] = GetParam();
    const std::vector<int> expected = SwappedBySeed(seed, size);
    // This has to come straight after the reference swaps, while the generator stands where they
    // left it. Drawing the same number after the real shuffle proves that it used as many draws.
    const int nextDraw = lib::Maths::RandomInt(0, 1000);
    std::vector<int> list(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) list[static_cast<std::size_t>(i)] = i;
    std::vector<int> array = list;
    engine::Random::Seed(seed);
    Lists::Shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(lib::Maths::RandomInt(0, 1000), nextDraw) << "one draw per swap, none for short lists";
    // The comparison above moved the generator on, so it is seeded again for the array to meet the
    // same swaps as the list.
    engine::Random::Seed(seed);
    Arrays::Shuffle<int>(array);
    EXPECT_EQ(array, expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListsShuffleTest,
                         ::testing::Values(ShuffleCase{1, 0}, ShuffleCase{1, 1}, ShuffleCase{2, 2}, ShuffleCase{3, 2},
                                           ShuffleCase{5, 6}, ShuffleCase{11, 9}));

TEST(ListsTest, RandomElementsAndTheirEmptyDefault) {
    // An empty list has nothing to pick, so the element type's default value comes back, 0 for
    // int, with no error.
    EXPECT_EQ(Lists::RandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(Lists::RandomElement(std::vector<std::string>{"only"}), "only");
    const std::array<int, 0> none{};
    EXPECT_EQ(Arrays::RandomElement<int>(none), 0);
}

TEST(ArraysTest, ConcatAndShuffle) {
    const std::array<int, 2> a{1, 2};
    const std::array<int, 1> b{3};
    EXPECT_EQ(Arrays::Concat<int>(a, b), (std::vector<int>{1, 2, 3}));
    std::array<int, 5> items{1, 2, 3, 4, 5};
    engine::Random::Seed(3);
    Arrays::Shuffle<int>(items);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

}  // namespace
