/*
 * Checks the arithmetic that fits a face oval to a photo, on plain numbers with no engine running.
 * One test starts from the rectangle of a found face and works out where its eyes and chin must
 * fall in the oval; the other hands in placements that overrun the photo and compares the shrunk
 * or shifted result. Positions and heights are fractions of the photo, with v growing upward.
 */
#include "game/barber/FacePlacement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "game/barber/FaceOval.h"

namespace wooltest {
namespace {

using game::FaceOval;
using game::FacePlacement;

struct BoxCase {
    const char* name;
    engine::Rect box;  // a found face, texture coordinates
};

class FacePlacementAroundTest : public ::testing::TestWithParam<BoxCase> {};

// The found face's eyes land on the oval's eye line and its chin just inside the oval's foot,
// wherever the face is and however large.
TEST_P(FacePlacementAroundTest, PutsTheEyesOnTheEyeLineAndTheChinAboveTheFoot) {
    const engine::Rect box = GetParam().box;
    const FacePlacement p = FacePlacement::AroundFace(box);
    // The box fractions run down from the top edge, hence the subtraction from yMax; the "middle"
    // box has its top at 0.3 + 0.45 = 0.75.
    const float eyes = box.yMax() - FacePlacement::kBoxEyes * box.height;
    const float chin = box.yMax() - FacePlacement::kBoxChin * box.height;
    EXPECT_NEAR(p.centre.y + FaceOval::kEyeLine * p.height, eyes, 1e-5f) << "eyes on the eye line";
    const float foot = p.centre.y - 0.5f * p.height;
    EXPECT_GT(chin, foot) << "the chin inside the oval";
    EXPECT_LT(chin - foot, 0.1f * p.height) << "and near its foot";
    EXPECT_FLOAT_EQ(p.centre.x, box.center().x);
    EXPECT_GT(p.height, box.height) << "the oval holds the whole face";
}

INSTANTIATE_TEST_SUITE_P(Faces, FacePlacementAroundTest,
                         ::testing::Values(BoxCase{"middle", {0.33f, 0.3f, 0.34f, 0.45f}},
                                           BoxCase{"small, top left", {0.1f, 0.6f, 0.1f, 0.13f}},
                                           BoxCase{"large", {0.2f, 0.15f, 0.6f, 0.8f}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // gtest takes only letters, digits and underscores here, so "small,
                             // top left" becomes small__top_left. The cast keeps negative chars
                             // out of isalnum, where they are undefined.
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

struct InsideCase {
    FacePlacement placement;
    float aspect;
    FacePlacement inside;
};

// Kept within the photo: no larger than it, moved in from its edges; one that fits stays.
TEST(FacePlacementInside, StaysWithinThePhoto) {
    const float wide = 4.0f / 3.0f;
    // Height 1.4 is cut to 1 on the wide photo, but at aspect 0.75 the width binds first, at 0.75
    // / kAspect. Centre (0, 1) with height 0.5 moves to v = 1 - 0.25 = 0.75 and to half its own
    // width in u.
    const InsideCase cases[] = {
        {FacePlacement{}, wide, FacePlacement{}},
        {{{0.5f, 0.5f}, 1.4f}, wide, {{0.5f, 0.5f}, 1.0f}},
        {{{0.5f, 0.5f}, 1.4f}, 0.75f, {{0.5f, 0.5f}, 0.75f / FaceOval::kAspect}},
        {{{0.0f, 1.0f}, 0.5f}, wide, {{0.5f * FaceOval::kAspect * 0.5f / wide, 0.75f}, 0.5f}},
        {{{0.9f, 0.1f}, 0.2f}, wide, {{0.9f, 0.1f}, 0.2f}},
    };
    for (const InsideCase& c : cases) {
        const FacePlacement got = c.placement.Inside(c.aspect);
        EXPECT_NEAR(got.height, c.inside.height, 1e-5f);
        EXPECT_NEAR(got.centre.x, c.inside.centre.x, 1e-5f);
        EXPECT_NEAR(got.centre.y, c.inside.centre.y, 1e-5f);
        EXPECT_LE(got.Width(c.aspect), 1.0f + 1e-5f);
    }
}

}  // namespace
}  // namespace wooltest
