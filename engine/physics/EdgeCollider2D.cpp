/*
 * Turns a path of n points into n - 1 separate edge shapes in the given frame.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(EdgeCollider2D) {
    d.Base<Collider2D>();
    d.Field("points", &EdgeCollider2D::points);
}

void EdgeCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& segments, std::string& problem) const {
    if (points.size() < 2) {
        problem = "an edge needs at least two points, it has " + std::to_string(points.size());
        return;
    }
    // Three points give the segments 0-1 and 1-2; the last point is not joined back to the first.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        segments.push_back(Shape2D::Edge(frame.Map(offset + points[i]), frame.Map(offset + points[i + 1])));
    }
    // Unusable segments are dropped singly; a problem arises only when none is left.
    KeepUsable(segments, problem, "every segment");
}

}  // namespace engine
