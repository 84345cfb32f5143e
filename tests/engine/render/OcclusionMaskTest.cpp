#include "engine/render/OcclusionMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::OcclusionMask;

struct Box {
    float minX, minY, maxX, maxY;
};

bool Covers(const OcclusionMask& mask, Box b) { return mask.Covers(b.minX, b.minY, b.maxX, b.maxY); }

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

TEST_F(OcclusionMaskTest, ResetUncoversEverything) {
    mask.Reset(130, 100);
    EXPECT_FALSE(Covers(mask, {45, 35, 55, 45}));
}

}  // namespace
