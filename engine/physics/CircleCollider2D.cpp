/*
 * Builds one circle from radius and offset in the given frame, or gives a problem text that leaves
 * the collider without shapes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(CircleCollider2D) {
    d.Base<Collider2D>();
    d.Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const {
    // The negated test also refuses a NaN radius.
    if (!(radius > 0.0f)) {
        problem = "radius " + std::to_string(radius) + " is not positive";
        return;
    }
    shapes.push_back(Shape2D::Circle(frame.Map(offset), frame.MapRadius(radius)));
    KeepUsable(shapes, problem, "the circle");
}

}  // namespace engine
