/*
 * Checks lib::CubicBezier on one symmetric arch: where it starts, ends and peaks, its derivative,
 * and the points it samples along itself.
 */
#include "lib/platform/CubicBezier.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using lib::CubicBezier;

const CubicBezier kCurve({0, 0, 0}, {3, 0, 0}, {1, 2, 0}, {2, 2, 0});

TEST(CubicBezierTest, HelloTheCurveRunsFromStartToEnd) {
    EXPECT_EQ(kCurve.Interpolate(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(kCurve.Interpolate(1), (Vector3{3, 0, 0}));
    // For these control points x works out as 3t and y as 6t(1 - t), so t = 0.5 gives 1.5 for
    // both.
    EXPECT_EQ(kCurve.Interpolate(0.5f), (Vector3{1.5f, 1.5f, 0}));
}

TEST(CubicBezierTest, TheVelocityIsTheDerivative) {
    EXPECT_EQ(kCurve.Velocity(0), (Vector3{3, 6, 0}));  // 3 (P1 - P0)
    const float h = 1e-3f;
    // A central difference around t = 0.3; the tolerance below leaves room for float rounding,
    // which dividing by 2h = 0.002 magnifies.
    const Vector3 numeric = (kCurve.Interpolate(0.3f + h) - kCurve.Interpolate(0.3f - h)) / (2 * h);
    EXPECT_NEAR(kCurve.Velocity(0.3f).x, numeric.x, 1e-2f);
    EXPECT_NEAR(kCurve.Velocity(0.3f).y, numeric.y, 1e-2f);
}

TEST(CubicBezierTest, LinePointsAreEvenInTAndASinglePointIsTheStart) {
    const auto points = kCurve.LinePoints(3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], kCurve.Interpolate(0.5f));
    EXPECT_EQ(points[2], kCurve.endPoint);
    EXPECT_EQ(kCurve.LinePoints(1), std::vector<Vector3>{kCurve.startPoint});
    EXPECT_TRUE(kCurve.LinePoints(0).empty());
    EXPECT_TRUE(CubicBezier().LinePoints(-2).empty());
}

}  // namespace
