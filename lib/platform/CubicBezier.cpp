/*
 * Evaluates a cubic Bezier curve and its derivative straight from the four points, and samples the
 * curve for drawing by calling Interpolate at even steps of t.
 */
#include "lib/platform/CubicBezier.h"

namespace lib {

// The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
engine::Vector3 CubicBezier::Interpolate(float t) const {
    const float u = 1.0f - t;
    return startPoint * (u * u * u) + controlPoint1 * (3.0f * u * u * t) + controlPoint2 * (3.0f * u * t * t) +
           endPoint * (t * t * t);
}

// Grouped by powers of t. It gives 3(P1 - P0) at t = 0 and 3(P3 - P2) at t = 1.
engine::Vector3 CubicBezier::Velocity(float t) const {
    const engine::Vector3& p0 = startPoint;
    const engine::Vector3& p1 = controlPoint1;
    const engine::Vector3& p2 = controlPoint2;
    const engine::Vector3& p3 = endPoint;
    return (p1 - p0) * 3.0f + (p0 * 6.0f - p1 * 12.0f + p2 * 6.0f) * t +
           (p0 * -3.0f + p1 * 9.0f - p2 * 9.0f + p3 * 3.0f) * (t * t);
}

std::vector<engine::Vector3> CubicBezier::LinePoints(int pointCount) const {
    std::vector<engine::Vector3> points;
    if (pointCount <= 0) return points;
    points.reserve(static_cast<std::size_t>(pointCount));
    // With one point the spacing is undefined; the point then sits at the start.
    const float last = pointCount > 1 ? static_cast<float>(pointCount - 1) : 1.0f;
    // Five points use t = 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < pointCount; ++i) points.push_back(Interpolate(static_cast<float>(i) / last));
    return points;
}

}  // namespace lib
