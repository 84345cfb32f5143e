#include "engine/physics/CircleCollider2D.h"

#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(CircleCollider2D) {
    d.Base<Collider2D>();
    d.Field("radius", &CircleCollider2D::radius);
}

std::vector<Shape2D> CircleCollider2D::BuildShapes(const ShapeFrame& frame, std::string& problem) const {
    if (!(radius > 0.0f)) {
        problem = "radius " + std::to_string(radius) + " is not positive";
        return {};
    }
    Shape2D circle{Shape2D::Kind::Circle, {frame.Map(offset)}, frame.MapRadius(radius)};
    std::vector<Shape2D> shapes{circle};
    KeepUsable(shapes, problem, "the circle");
    return shapes;
}

}  // namespace engine
