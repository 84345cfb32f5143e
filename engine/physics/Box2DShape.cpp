/*
 * Makes the Box2D shape that matches a Shape2D's kind and keeps it inside the object itself, so a
 * short-lived test shape needs no heap allocation of its own.
 */
#include "engine/physics/Box2DShape.h"

namespace engine {

Box2DShape::Box2DShape(const Shape2D& shape) {
    switch (shape.kind) {
        case Shape2D::Kind::Circle: {
            auto& circle = made_.emplace<b2CircleShape>();
            circle.m_p = ToB2(shape.corners[0]);
            circle.m_radius = shape.radius;
            break;
        }
        case Shape2D::Kind::Polygon: {
            b2Vec2 corners[Shape2D::kMaxPolygonCorners];
            // Filled without a bounds check: count must not exceed kMaxPolygonCorners.
            for (int i = 0; i < shape.count; ++i) corners[i] = ToB2(shape.corners[static_cast<std::size_t>(i)]);
            made_.emplace<b2PolygonShape>().Set(corners, static_cast<int32>(shape.count));
            break;
        }
        case Shape2D::Kind::Edge:
            made_.emplace<b2EdgeShape>().SetTwoSided(ToB2(shape.corners[0]), ToB2(shape.corners[1]));
            break;
        case Shape2D::Kind::Capsule: {
            auto& edge = made_.emplace<b2EdgeShape>();
            edge.SetTwoSided(ToB2(shape.corners[0]), ToB2(shape.corners[1]));
            edge.m_radius = shape.radius;
            break;
        }
    }
}

// Points into made_, so the result is valid only as long as this object; the visit yields
// whichever alternative the constructor put in.
const b2Shape* Box2DShape::get() const {
    return std::visit([](const auto& made) -> const b2Shape* { return &made; }, made_);
}

}  // namespace engine
