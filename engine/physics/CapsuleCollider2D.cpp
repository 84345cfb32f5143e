/*
 * Builds the capsule's single shape, a rounded segment or a plain circle, from its radius and span
 * mapped through the given frame.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider2D) {
    d.Base<Collider2D>();
    d.Field("radius", &CapsuleCollider2D::radius);
    d.Field("span", &CapsuleCollider2D::span);
}

void CapsuleCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const {
    // Negated so that a NaN radius is refused too.
    if (!(radius > 0.0f)) {
        problem = "radius " + std::to_string(radius) + " is not positive";
        return;
    }
    const Vector2 first = frame.Map(offset);
    const Vector2 second = frame.Map(offset + span);
    const float round = frame.MapRadius(radius);
    // Box2D cannot take a segment shorter than its slop: so short a capsule is its circle.
    if ((second - first).Magnitude() < Shape2D::kMinExtent) {
        // The length is taken after mapping, so a long span on a strongly shrunk object can end
        // here as well.
        shapes.push_back(Shape2D::Circle(first, round));
    } else {
        shapes.push_back(Shape2D::Capsule(first, second, round));
    }
    KeepUsable(shapes, problem, "the capsule");
}

}  // namespace engine
