#include "engine/physics/Box2DShape.h"

namespace engine {

Shape2D Placed(const Shape2D& shape, b2Vec2 position, float angle) {
    const b2Transform at(position, b2Rot(angle));
    Shape2D placed;
    placed.kind = shape.kind;
    placed.count = shape.count;
    placed.radius = shape.radius;
    for (std::size_t i = 0; i < shape.points().size(); ++i) placed.corners[i] = FromB2(b2Mul(at, ToB2(shape.corners[i])));
    return placed;
}

b2AABB BoxOf(const Shape2D& placed) {
    b2Vec2 lower = ToB2(placed.corners[0]);
    b2Vec2 upper = lower;
    for (const Vector2 corner : placed.points().subspan(1)) {
        lower = b2Min(lower, ToB2(corner));
        upper = b2Max(upper, ToB2(corner));
    }
    const bool round = placed.kind == Shape2D::Kind::Circle || placed.kind == Shape2D::Kind::Capsule;
    const float skin = round ? placed.radius : b2_polygonRadius;
    b2AABB box;
    box.lowerBound = lower - b2Vec2(skin, skin);
    box.upperBound = upper + b2Vec2(skin, skin);
    return box;
}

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

const b2Shape* Box2DShape::get() const {
    return std::visit([](const auto& made) -> const b2Shape* { return &made; }, made_);
}

}  // namespace engine
