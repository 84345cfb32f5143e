#include "engine/render/OcclusionMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using engine::OcclusionMask;

struct Box {
    float minX, minY, maxX, maxY;
};

bool Covers(const OcclusionMask& mask, Box b) { return mask.Covers(b.minX, b.minY, b.maxX, b.maxY); }

// Whether (px, py) lies inside the triangle (either winding), edges included.
bool Inside(const std::vector<engine::Vector2>& t, float px, float py) {
    auto side = [&](engine::Vector2 a, engine::Vector2 b) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); };
    const float s0 = side(t[0], t[1]), s1 = side(t[1], t[2]), s2 = side(t[2], t[0]);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

// One disc of radius 20 about (50, 40) in a 130 x 100 view (the mask's words break at 64).
class OcclusionMaskTest : public testing::Test {
protected:
    void SetUp() override {
        mask.Reset(130, 100);
        mask.AddDisc(50, 40, 20);
    }
    OcclusionMask mask;
};

TEST_F(OcclusionMaskTest, ADiscCoversTheBoxesWellInsideItAndNoneThatReachOut) {
    const float inner = 20.0f / std::sqrt(2.0f) - 2.0f;  // half the side of a box well inside
    EXPECT_TRUE(Covers(mask, {50 - inner, 40 - inner, 50 + inner, 40 + inner}));
    EXPECT_TRUE(Covers(mask, {45, 25, 55, 30}));
    EXPECT_FALSE(Covers(mask, {50 - 15, 40 - 15, 50 + 15, 40 + 15}));  // its corners lie outside
    EXPECT_FALSE(Covers(mask, {69, 39, 71, 41}));                      // across the rim
    EXPECT_FALSE(Covers(mask, {0, 0, 10, 10}));
}

TEST_F(OcclusionMaskTest, DiscsTogetherCoverWhatNeitherCoversAlone) {
    const Box across{68, 35, 82, 45};  // over the rim of the first disc and of a second one
    EXPECT_FALSE(Covers(mask, across));
    OcclusionMask alone;
    alone.Reset(130, 100);
    alone.AddDisc(88, 40, 20);
    EXPECT_FALSE(Covers(alone, across));
    mask.AddDisc(88, 40, 20);
    EXPECT_TRUE(Covers(mask, across));
}

// A polygon is judged by its own pixels: a diamond whose bounding box reaches out of the
// disc is covered, and a corner of it poking out is not.
TEST_F(OcclusionMaskTest, APolygonIsCoveredByItsOwnPixelsNotItsBounds) {
    const std::vector<engine::Vector2> diamond = {{50, 22}, {68, 40}, {50, 58}, {32, 40}};
    EXPECT_TRUE(mask.Covers(diamond));
    EXPECT_FALSE(Covers(mask, {32, 22, 68, 58}));
    const std::vector<engine::Vector2> poking = {{50, 22}, {71, 40}, {50, 58}, {32, 40}};
    EXPECT_FALSE(mask.Covers(poking));
    const std::vector<engine::Vector2> turnedBack(poking.rbegin(), poking.rend());
    EXPECT_FALSE(mask.Covers(turnedBack));
}

// An opaque polygon covers what lies well inside it, and nothing that reaches its edge.
TEST_F(OcclusionMaskTest, APolygonCoversWhatLiesInsideIt) {
    mask.Reset(130, 100);
    mask.AddPolygon(std::vector<engine::Vector2>{{70, 10}, {120, 20}, {110, 90}, {75, 60}});
    EXPECT_TRUE(Covers(mask, {85, 25, 105, 55}));
    EXPECT_TRUE(mask.Covers(std::vector<engine::Vector2>{{73, 13}, {117, 22}, {108, 85}}));
    EXPECT_FALSE(Covers(mask, {85, 25, 121, 55}));
    EXPECT_FALSE(Covers(mask, {70, 10, 80, 20}));  // the corner's own pixels are only partly inside
}

TEST_F(OcclusionMaskTest, PixelsOutsideTheViewCountAsCovered) {
    mask.Reset(130, 100);
    mask.AddDisc(0, 0, 30);
    EXPECT_TRUE(Covers(mask, {-40, -40, 10, 10}));
    EXPECT_FALSE(Covers(mask, {-40, -40, 30, 10}));
    EXPECT_TRUE(Covers(mask, {200, 200, 210, 210}));
}

// Whatever is hidden around it, a single pixel left uncovered is found: two opaque halves of
// the view with a one-pixel gap between them (inside a block, next to a word's end).
TEST_F(OcclusionMaskTest, AOnePixelGapInsideWhatIsHiddenIsFound) {
    for (const float gap : {61.0f, 63.0f, 64.0f, 90.0f}) {
        SCOPED_TRACE(gap);
        mask.Reset(130, 100);
        mask.AddPolygon(std::vector<engine::Vector2>{{-10, -10}, {gap, -10}, {gap, 110}, {-10, 110}});
        mask.AddPolygon(std::vector<engine::Vector2>{{gap + 1, -10}, {140, -10}, {140, 110}, {gap + 1, 110}});
        EXPECT_TRUE(Covers(mask, {5, 5, gap - 2, 95}));
        EXPECT_TRUE(Covers(mask, {gap + 3, 5, 125, 95}));
        EXPECT_FALSE(Covers(mask, {5, 5, 125, 95}));
        EXPECT_FALSE(mask.Covers(std::vector<engine::Vector2>{{gap - 20, 10}, {gap + 20, 50}, {gap - 20, 90}}));
        EXPECT_TRUE(mask.Covers(std::vector<engine::Vector2>{{gap - 30, 10}, {gap - 3, 50}, {gap - 30, 90}}));
    }
}

// Never a visible pixel hidden: over random discs, every triangle said to be covered has all
// the pixels whose centres lie inside it set (a one-pixel box asks about one pixel).
TEST_F(OcclusionMaskTest, WhatIsSaidToBeCoveredHasEveryPixelSet) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-10.0f, 140.0f), y(-10.0f, 110.0f), r(3.0f, 30.0f), step(-25.0f, 25.0f);
    auto pixelSet = [this](int px, int py) {
        const float cx = static_cast<float>(px) + 0.5f, cy = static_cast<float>(py) + 0.5f;
        return mask.Covers(cx, cy, cx, cy);
    };
    int covered = 0;
    for (int round = 0; round < 40; ++round) {
        mask.Reset(130, 100);
        for (int i = 0; i < 12; ++i) mask.AddDisc(x(random), y(random), r(random));
        for (int t = 0; t < 60; ++t) {
            const engine::Vector2 a{x(random), y(random)};
            const std::vector<engine::Vector2> triangle = {a, {a.x + step(random), a.y + step(random)},
                                                           {a.x + step(random), a.y + step(random)}};
            if (!mask.Covers(triangle)) continue;
            ++covered;
            for (int py = 0; py < 100; ++py) {
                for (int px = 0; px < 130; ++px) {
                    if (Inside(triangle, static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f)) {
                        ASSERT_TRUE(pixelSet(px, py)) << "round " << round << ", pixel " << px << ", " << py;
                    }
                }
            }
        }
    }
    EXPECT_GT(covered, 100) << "the discs should hide a good part of the triangles";
}

TEST_F(OcclusionMaskTest, ResetUncoversEverything) {
    mask.Reset(130, 100);
    EXPECT_FALSE(Covers(mask, {45, 35, 55, 45}));
}

}  // namespace
