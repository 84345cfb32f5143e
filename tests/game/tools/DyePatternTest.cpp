/*
 * Checks the colour a dye pattern gives at a place on the head. ColourAt works from the pattern,
 * the place and the plain dye alone, so no scene or engine fixture is needed. The tests take their
 * sample points from the pattern's own span, band height, spacing and radius, and so go on holding
 * when those are tuned.
 */
#include "game/tools/DyePattern.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace wooltest {
namespace {

using engine::Color;
using game::DyePattern;

constexpr Color kPlain{0.1f, 0.2f, 0.3f, 1.0f};

TEST(DyePatternTest, HelloThePlainDyeIsTheSameEverywhere) {
    for (const engine::Vector2 place : {engine::Vector2{0, 0}, engine::Vector2{-90, 40}, engine::Vector2{75, -60}}) {
        EXPECT_EQ(DyePattern::ColourAt(DyePattern::Plain, place, kPlain), kPlain);
    }
    EXPECT_EQ(DyePattern::FromName("Rainbow"), DyePattern::Rainbow);
    EXPECT_EQ(DyePattern::FromName("Stripes"), DyePattern::Stripes);
    EXPECT_EQ(DyePattern::FromName("Dots"), DyePattern::Dots);
    // Names are matched with their case, and a name that is not a pattern gives Plain instead of
    // an error, so a plain dye's own name can be passed in.
    EXPECT_EQ(DyePattern::FromName("dots"), DyePattern::Plain);
    EXPECT_EQ(DyePattern::FromName("Colour1"), DyePattern::Plain);
}

// Red at the left edge, through yellow, green and blue, to violet at the right; beyond the
// edges the end colours hold.
TEST(DyePatternTest, TheRainbowRunsFromRedToVioletAcrossTheHead) {
    const float half = DyePattern::kRainbowSpan / 2.0f;
    auto at = [](float x) { return DyePattern::ColourAt(DyePattern::Rainbow, {x, 50.0f}, kPlain); };
    EXPECT_EQ(at(-half), (Color{1, 0, 0, 1}));
    EXPECT_EQ(at(-half - 40.0f), at(-half));
    EXPECT_EQ(at(half + 40.0f), at(half));
    const Color violet = at(half);
    // The bounds leave room for a hue of 0.8, which is red 0.8, green 0 and blue 1.
    EXPECT_GT(violet.b, 0.9f);
    EXPECT_GT(violet.r, 0.7f);
    EXPECT_LT(violet.g, 0.1f);
    const Color middle = at(0.0f);  // hue 0.4: green going to cyan
    EXPECT_GT(middle.g, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
    std::set<std::tuple<float, float, float>> seen;
    // Steps of a sixth of the half span give 13 places from edge to edge. Rounding in the sum may
    // push the last one past the edge, so 12 different colours are enough.
    for (float x = -half; x <= half; x += half / 6.0f) seen.insert({at(x).r, at(x).g, at(x).b});
    EXPECT_GE(seen.size(), 12u) << "a new colour every step across";
    for (const auto& [r, g, b] : seen) EXPECT_FLOAT_EQ(std::max({r, g, b}), 1.0f) << "bright, never grey";
}

TEST(DyePatternTest, StripesAlternateBandByBandUpTheHead) {
    const float h = DyePattern::kStripeHeight;
    auto at = [](float y) { return DyePattern::ColourAt(DyePattern::Stripes, {30.0f, y}, kPlain); };
    const Color first = at(0.5f * h), second = at(1.5f * h);
    EXPECT_NE(first, second);
    EXPECT_EQ(at(0.1f * h), first) << "one colour all through a band";
    EXPECT_EQ(at(0.9f * h), first);
    EXPECT_EQ(at(2.5f * h), first);
    // Bands are counted downwards past zero: -0.5 of a height is band -1, an odd one. Cutting
    // towards zero would make it band 0 and give two bands of the first colour side by side.
    EXPECT_EQ(at(-0.5f * h), second) << "and on below the head's middle";
    EXPECT_EQ(DyePattern::ColourAt(DyePattern::Stripes, {-80.0f, 0.5f * h}, kPlain), first) << "straight across";
}

// Dots on a staggered grid: the centres of neighbouring rows sit half a step apart.
TEST(DyePatternTest, DotsSitOnAStaggeredGridOverTheGround) {
    const float s = DyePattern::kDotSpacing, r = DyePattern::kDotRadius;
    auto at = [](float x, float y) { return DyePattern::ColourAt(DyePattern::Dots, {x, y}, kPlain); };
    // The origin is the centre of a dot, and half a spacing along the same row is midway between
    // two centres.
    const Color dot = at(0.0f, 0.0f), ground = at(s / 2.0f, 0.0f);
    EXPECT_NE(dot, ground);
    struct Case {
        float x, y;
        bool inDot;
    };
    // The diagonal cases tell a round dot from a square one: 0.75 r both ways is about 1.06 r from
    // the centre and outside, 0.6 r both ways is about 0.85 r and inside. The rows at -s and -2s
    // check the stagger below zero, where the remainder of an odd row in C++ is -1, not 1.
    const Case cases[] = {
        {s, 0, true},               {0.9f * r, 0, true},  {1.1f * r, 0, false},
        {s / 2.0f, s, true},        {0, s, false},         {s / 2.0f + 0.75f * r, s + 0.75f * r, false},
        {s / 2.0f + 0.6f * r, s - 0.6f * r, true},         {-s, -2.0f * s, true},
        {-s / 2.0f, -s, true},      {0, -s, false},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.inDot ? dot : ground) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace wooltest
