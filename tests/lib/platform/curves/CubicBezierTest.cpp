/*
 * Checks the curve's positions, derivative and sampled points, and then how it fills a
 * LineRenderer with vertices. The plain tests need only the curve, while the stroke tests use the
 * engine fixture because they create game objects. Each stroke case lists the t values at which
 * vertices should sit, and the test turns them into positions with Interpolate, so the stroke
 * tests rely on Interpolate being right.
 */
#include "lib/platform/curves/CubicBezier.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using lib::CubicBezier;

const CubicBezier kCurve({0, 0, 0}, {3, 0, 0}, {1, 2, 0}, {2, 2, 0});

TEST(CubicBezierTest, HelloTheCurveRunsFromStartToEnd) {
    EXPECT_EQ(kCurve.Interpolate(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(kCurve.Interpolate(1), (Vector3{3, 0, 0}));
    EXPECT_EQ(kCurve.Interpolate(0.5f), (Vector3{1.5f, 1.5f, 0}));
}

TEST(CubicBezierTest, TheVelocityIsTheDerivative) {
    EXPECT_EQ(kCurve.Velocity(0), (Vector3{3, 6, 0}));  // 3 (P1 - P0)
    const float h = 1e-3f;
    // Dividing by 2h = 0.002 magnifies float rounding in the two samples, hence a tolerance of
    // 0.01 and not an exact match.
    const Vector3 numeric = (kCurve.Interpolate(0.3f + h) - kCurve.Interpolate(0.3f - h)) / (2 * h);
    EXPECT_NEAR(kCurve.Velocity(0.3f).x, numeric.x, 1e-2f);
    EXPECT_NEAR(kCurve.Velocity(0.3f).y, numeric.y, 1e-2f);
}

TEST(CubicBezierTest, LinePointsAreEvenInTAndASinglePointIsTheStart) {
    // Three points fall at t = 0, 0.5 and 1: the spacing is 1 / (count - 1), which has no value
    // for a count of one, so that case is checked separately below.
    const auto points = kCurve.LinePoints(3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], kCurve.Interpolate(0.5f));
    EXPECT_EQ(points[2], kCurve.endPoint);
    EXPECT_EQ(kCurve.LinePoints(1), std::vector<Vector3>{kCurve.startPoint});
    EXPECT_TRUE(kCurve.LinePoints(0).empty());
    EXPECT_TRUE(CubicBezier().LinePoints(-2).empty());
}

// The fractions are values of t, not shares of the curve's length, and the size of ts is also the
// vertex count expected.
struct StrokeCase {
    const char* name;
    int pointCount;
    float fromFrac, toFrac;
    std::vector<float> ts;  // where along the curve each vertex should sit
};

class CubicBezierStrokeTest : public wooltest::EngineFixture, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(CubicBezierStrokeTest, TheLineGetsItsVerticesFromThePartOfTheCurveAsked) {
    auto* line = engine::GameObject::Create("Stroke")->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(9);  // replaced, whatever it held
    const StrokeCase& c = GetParam();
    // Cases covering the whole curve use the short call, which shows that leaving out the
    // fractions means 0 to 1.
    if (c.fromFrac == 0.0f && c.toFrac == 1.0f) {
        kCurve.ApplyToStrokeline(line, c.pointCount);
    } else {
        kCurve.ApplyToStrokeline(line, c.pointCount, c.fromFrac, c.toFrac);
    }
    // Stops here on a wrong count, so that the loop does not ask the line for vertices it lacks.
    ASSERT_EQ(line->positionCount(), static_cast<int>(c.ts.size()));
    for (std::size_t i = 0; i < c.ts.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "vertex " << i);
        const Vector3 expected = kCurve.Interpolate(c.ts[i]);
        EXPECT_NEAR(line->GetPosition(static_cast<int>(i)).x, expected.x, 1e-5f);
        EXPECT_NEAR(line->GetPosition(static_cast<int>(i)).y, expected.y, 1e-5f);
    }
}

// MiddleHalf spreads 3 vertices over 0.25 to 0.75, a spacing of 0.5 / 2 = 0.25. Backwards runs
// from 1 to 0, so the from fraction may be the larger. Zero and negative counts must leave the
// line with no vertices.
INSTANTIATE_TEST_SUITE_P(
    Strokes, CubicBezierStrokeTest,
    ::testing::Values(StrokeCase{"WholeCurve", 5, 0.0f, 1.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
                      StrokeCase{"MiddleHalf", 3, 0.25f, 0.75f, {0.25f, 0.5f, 0.75f}},
                      StrokeCase{"Backwards", 3, 1.0f, 0.0f, {1.0f, 0.5f, 0.0f}},
                      StrokeCase{"OneVertexSitsAtTheFromFraction", 1, 0.3f, 0.9f, {0.3f}},
                      StrokeCase{"NoVertices", 0, 0.0f, 1.0f, {}}, StrokeCase{"ANegativeCount", -2, 0.0f, 1.0f, {}}),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return std::string(info.param.name); });

class CubicBezierWithoutLineTest : public wooltest::EngineFixture {};

TEST_F(CubicBezierWithoutLineTest, AMissingLineIsReported) {
    kCurve.ApplyToStrokeline(nullptr, 4);
    EXPECT_EQ(lib::DevPanel::component()->messages, "0000 CubicBezier.ApplyToStrokeline: Missing line\n");
}

}  // namespace
