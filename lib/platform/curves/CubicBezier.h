// A cubic Bezier curve through 3D points: start P0, control points P1 and P2, end P3.
// Points and velocities along it for t in [0, 1], point lists for drawing, and laying the
// curve (or the part of it between two fractions of t) onto a line renderer.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace lib {

class CubicBezier {
public:
    CubicBezier() = default;
    CubicBezier(engine::Vector3 start, engine::Vector3 end, engine::Vector3 control1, engine::Vector3 control2)
        : startPoint(start), endPoint(end), controlPoint1(control1), controlPoint2(control2) {}

    engine::Vector3 Interpolate(float t) const;
    // The derivative of Interpolate.
    engine::Vector3 Velocity(float t) const;
    // pointCount points evenly spaced in t from start to end; a single point is the start.
    std::vector<engine::Vector3> LinePoints(int pointCount) const;
    // Gives the line pointCount vertices along the curve from t = fromFrac to t = toFrac
    // (the whole curve by default); a single vertex sits at fromFrac.
    void ApplyToStrokeline(engine::LineRenderer* line, int pointCount) const;
    void ApplyToStrokeline(engine::LineRenderer* line, int pointCount, float fromFrac, float toFrac) const;

    engine::Vector3 startPoint;     // P0
    engine::Vector3 endPoint;       // P3
    engine::Vector3 controlPoint1;  // P1
    engine::Vector3 controlPoint2;  // P2
};

}  // namespace lib
