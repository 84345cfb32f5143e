/*
 * Checks the list and array helpers for joining, removing duplicates, printing, shuffling and
 * picking at random. Shuffles draw from engine::Random, whose state is shared, so the shuffle
 * tests seed it first to get a repeatable order.
 */
#include "lib/platform/Lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/math/Random.h"
#include "lib/platform/Arrays.h"

namespace {

using lib::Arrays;
using lib::Lists;

TEST(ListsTest, HelloUnionKeepsTheFirstListsDuplicates) {
    // The 2 of the second list is dropped because the first already holds it, while the repeated 1
    // inside the first list stays.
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
    // Without this second seeding the generator would carry on from where the first shuffle left
    // it, and the two orders could differ.
    engine::Random::Seed(7);
    Lists::Shuffle(second);
    EXPECT_EQ(first, second);
    // This relies on seed 7 giving some order other than the starting one, so a change of seed or
    // generator may need another look here.
    EXPECT_NE(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListsTest, RandomElementsAndTheirEmptyDefault) {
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
