// A cubic Bezier curve through 3D points: start P0, control points P1 and P2, end P3.
// Points and velocities along it for t in [0, 1], and point lists for drawing.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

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

    engine::Vector3 startPoint;     // P0
    engine::Vector3 endPoint;       // P3
    engine::Vector3 controlPoint1;  // P1
    engine::Vector3 controlPoint2;  // P2
};

}  // namespace lib
