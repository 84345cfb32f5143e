/*
 * Evaluates the curve directly from its four points and samples it at even steps of t, either into
 * a vector or straight into a line renderer's vertices. Spacing supplies the fractions for both
 * routes, so a list and a whole-curve line of equal count hold the same points. Even steps of t
 * are not even steps of length: points crowd together where Velocity is small.
 */
#include "lib/platform/curves/CubicBezier.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"
#include "lib/diagnostics/log/DevLog.h"

namespace lib {

engine::Vector3 CubicBezier::Interpolate(float t) const {
    const float u = 1.0f - t;
    return startPoint * (u * u * u) + controlPoint1 * (3.0f * u * u * t) + controlPoint2 * (3.0f * u * t * t) +
           endPoint * (t * t * t);
}

// The derivative gathered by powers of t. At t = 0 it leaves 3(P1 - P0) and at t = 1 it sums to
// 3(P3 - P2), so the control points set the end tangents.
engine::Vector3 CubicBezier::Velocity(float t) const {
    const engine::Vector3& p0 = startPoint;
    const engine::Vector3& p1 = controlPoint1;
    const engine::Vector3& p2 = controlPoint2;
    const engine::Vector3& p3 = endPoint;
    return (p1 - p0) * 3.0f + (p0 * 6.0f - p1 * 12.0f + p2 * 6.0f) * t +
           (p0 * -3.0f + p1 * 9.0f - p2 * 9.0f + p3 * 3.0f) * (t * t);
}

namespace {
// Point i of pointCount as a fraction of the way along, in [0, 1]. With one point the spacing
// is undefined; the point then sits at the start.
float Spacing(int i, int pointCount) {
    const float last = pointCount > 1 ? static_cast<float>(pointCount - 1) : 1.0f;
    return std::clamp(static_cast<float>(i) / last, 0.0f, 1.0f);
}
}  // namespace

std::vector<engine::Vector3> CubicBezier::LinePoints(int pointCount) const {
    std::vector<engine::Vector3> points;
    if (pointCount <= 0) return points;
    points.reserve(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) points.push_back(Interpolate(Spacing(i, pointCount)));
    return points;
}

void CubicBezier::ApplyToStrokeline(engine::LineRenderer* line, int pointCount) const {
    ApplyToStrokeline(line, pointCount, 0.0f, 1.0f);
}

void CubicBezier::ApplyToStrokeline(engine::LineRenderer* line, int pointCount, float fromFrac, float toFrac) const {
    if (line == nullptr) {
        DevLog::Log("CubicBezier.ApplyToStrokeline: Missing line");
        return;
    }
    line->SetPositionCount(pointCount);
    for (int i = 0; i < pointCount; ++i) {
        // Maps the spacing onto the requested part: with five points from 0.5 to 1, point 1 has
        // spacing 0.25 and t = 0.625. A fromFrac above toFrac lays the vertices in reverse.
        line->SetPosition(i, Interpolate(fromFrac + (toFrac - fromFrac) * Spacing(i, pointCount)));
    }
}

}  // namespace lib
