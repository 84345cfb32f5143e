/*
 * Checks that DottedPolyLine places copies of a dot resource at even distances along a path, under
 * a holder object. A test sets the line's points and calls Redraw with a step, then inspects the
 * line's dots and the holder's children. The two can disagree for a while: dots leave the list at
 * once, but their objects remain children until Step ends the frame. Redrawing, clearing and bad
 * input are each covered.
 */
#include "lib/platform/curves/DottedPolyLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using lib::DottedPolyLine;

// The same path as the resource written in SetUp, without its resources/ folder and .json ending.
constexpr const char* kDotPath = "Dots/Dot";

class DottedPolyLineTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseOwnRuntimeFolder();
        WriteResource("resources/Dots/Dot.json", R"({"name": "Dot"})");
        holder = engine::GameObject::Create("Holder");
        // Away from the origin, a dot placed in world space would be off by (10, 20, 0) in the
        // local positions compared below.
        holder->transform()->SetPosition({10, 20, 0});  // dots are placed in the holder's space
    }

    // Returns the positions in the order of the dots, which is the order along the path. Each dot
    // must still be alive, as Get gives null for a destroyed one.
    static std::vector<Vector3> LocalPositions(const DottedPolyLine& line) {
        std::vector<Vector3> positions;
        for (const auto& dot : line.dots) positions.push_back(dot.Get()->transform()->localPosition());
        return positions;
    }

    engine::GameObject* holder = nullptr;
};

void ExpectNear(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // An ASSERT leaves only this helper, so after a size mismatch the calling test still runs its
    // remaining lines.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "dot " << i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4f);
    }
}

struct DotCase {
    const char* name;
    std::vector<Vector3> points;
    float step;
    std::vector<Vector3> dots;
};

class DottedPolyLineLayoutTest : public DottedPolyLineTest, public ::testing::WithParamInterface<DotCase> {};

// The distance is measured along the whole path and carries over from one segment to the next
// instead of starting again at each corner.
TEST_P(DottedPolyLineLayoutTest, DotsLieStepApartAlongThePathShortOfItsEnd) {
    DottedPolyLine line(holder, kDotPath);
    line.points = GetParam().points;
    line.Redraw(GetParam().step);
    ExpectNear(LocalPositions(line), GetParam().dots);
    for (const auto& dot : line.dots) EXPECT_EQ(dot.Get()->transform()->parent(), holder->transform());
}

const std::vector<Vector3> kCorner{{0, 0, 0}, {2.5f, 0, 0}, {2.5f, 1.5f, 0}};  // 4 units long

// RoundACorner puts dots at distances 0, 1, 2 and 3; the last is 0.5 past the corner at 2.5,
// giving (2.5, 0.5, 0), and distance 4 is the end, which gets none. In ARepeatedPointAddsNothing
// the segment of zero length uses up no distance, so the dot at distance 2 lies 0.5 beyond it.
INSTANTIATE_TEST_SUITE_P(
    Paths, DottedPolyLineLayoutTest,
    ::testing::Values(
        DotCase{"RoundACorner", kCorner, 1.0f, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5f, 0.5f, 0}}},
        DotCase{"WideSpacingSkipsTheCorner", kCorner, 2.0f, {{0, 0, 0}, {2, 0, 0}}},
        DotCase{"TheCornerGetsADotWhenTheSpacingLandsOnIt",
                {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}},
                1.0f,
                {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}},
        DotCase{"TheFinalPointNeverGetsOne", {{0, 0, 0}, {0, 0, 3}}, 1.0f, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
        DotCase{"ARepeatedPointAddsNothing",
                {{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 0, 0}, {1.5f, 1.5f, 0}},
                1.0f,
                {{0, 0, 0}, {1, 0, 0}, {1.5f, 0.5f, 0}}},
        DotCase{"ASinglePointHasNoSegment", {{1, 1, 0}}, 1.0f, {}}, DotCase{"NoPoints", {}, 1.0f, {}}),
    [](const ::testing::TestParamInfo<DotCase>& info) { return std::string(info.param.name); });

TEST_F(DottedPolyLineTest, ARedrawReusesTheDotsItKeepsAndDestroysTheRest) {
    DottedPolyLine line(holder, kDotPath);
    line.points = kCorner;
    line.Redraw(1.0f);
    ASSERT_EQ(line.dots.size(), 4u);
    // These references outlive the second Redraw, so the test can tell a reused dot from a new one
    // in the same place and can watch a dropped one die.
    const engine::Ref<engine::GameObject> first = line.dots[0];
    const engine::Ref<engine::GameObject> third = line.dots[2];
    // Step 2 over 4 units leaves dots at 0 and 2, so two of the four are dropped.
    line.Redraw(2.0f);
    ExpectNear(LocalPositions(line), {{0, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(line.dots[0].Get(), first.Get());
    Step();  // destruction takes effect at the end of the frame
    EXPECT_EQ(third.Get(), nullptr);
    EXPECT_EQ(holder->transform()->childCount(), 2);
}

TEST_F(DottedPolyLineTest, ClearDestroysTheDotsAndEmptiesBothLists) {
    DottedPolyLine line(holder, kDotPath);
    line.points = kCorner;
    line.Redraw(1.0f);
    // The points go as well, so a caller has to set them again before the next Redraw can place
    // anything.
    line.Clear();
    EXPECT_TRUE(line.dots.empty());
    EXPECT_TRUE(line.points.empty());
    Step();
    EXPECT_EQ(holder->transform()->childCount(), 0);
}

TEST_F(DottedPolyLineTest, DestroyClearsToo) {
    DottedPolyLine line(holder, kDotPath);
    line.points = kCorner;
    line.Redraw(1.0f);
    line.Destroy();
    // The child count is read only after the frame ends, since the dots are still attached until
    // then.
    Step();
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_TRUE(line.dots.empty());
}

struct BadRedrawCase {
    const char* name;
    const char* dotPath;
    float step;
    const char* logLine;
};

class DottedPolyLineBadRedrawTest : public DottedPolyLineTest, public ::testing::WithParamInterface<BadRedrawCase> {};

// At step 1 this path has room for four dots, yet a missing dot resource is expected to be
// reported once, not once per dot.
TEST_P(DottedPolyLineBadRedrawTest, IsReportedAndPlacesNoDot) {
    DottedPolyLine line(holder, GetParam().dotPath);
    line.points = kCorner;
    line.Redraw(GetParam().step);
    EXPECT_TRUE(line.dots.empty());
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_EQ(lib::DevPanel::component()->messages, std::string("0000 ") + GetParam().logLine + "\n");
}

// A step of zero or less would never move along the path towards its end. The message prints the
// step with six decimals, so the expected text must match that format exactly.
INSTANTIATE_TEST_SUITE_P(
    Redraws, DottedPolyLineBadRedrawTest,
    ::testing::Values(BadRedrawCase{"ZeroStep", kDotPath, 0.0f,
                                    "DottedPolyLine.Redraw: step must be greater than zero, not 0.000000"},
                      BadRedrawCase{"NegativeStep", kDotPath, -1.0f,
                                    "DottedPolyLine.Redraw: step must be greater than zero, not -1.000000"},
                      BadRedrawCase{"MissingDot", "Dots/None", 1.0f, "DottedPolyLine.Redraw: No dot object at 'Dots/None'"}),
    [](const ::testing::TestParamInfo<BadRedrawCase>& info) { return std::string(info.param.name); });

}  // namespace
