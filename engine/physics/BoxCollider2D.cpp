/*
 * Builds one four-cornered polygon from size and offset, mapped into the frame that
 * Collider2D::ShapesIn passes in.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider2D) {
    d.Base<Collider2D>();
    d.Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const {
    // Negated rather than written with <=, so that a NaN size is refused too.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        problem = "size (" + std::to_string(size.x) + ", " + std::to_string(size.y) + ") is not positive";
        return;
    }
    const Vector2 h = size * 0.5f;
    // Counter-clockwise from the lower left: size (2, 1) at offset (0, 0) gives (-1, -0.5), (1,
    // -0.5), (1, 0.5), (-1, 0.5) before mapping.
    shapes.push_back(Shape2D::Polygon({frame.Map(offset + Vector2{-h.x, -h.y}), frame.Map(offset + Vector2{h.x, -h.y}),
                                       frame.Map(offset + Vector2{h.x, h.y}), frame.Map(offset + Vector2{-h.x, h.y})}));
    KeepUsable(shapes, problem, "the box");
}

}  // namespace engine
