// Our shapes in Box2D's terms: a Shape2D made into the Box2D shape that stands for it, the
// two vector types carried across, and a shape placed and boxed exactly as Box2D places and
// boxes its own, so that our trees and tests agree with Box2D's to the last bit.
#pragma once

#include <box2d/box2d.h>

#include <variant>

#include "engine/math/Vector2.h"
#include "engine/physics/Shape2D.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Where a shape of a body lies in the world with the body at `position` and `angle`. Inline,
// as BoxOf: a moving crowd of parked pieces places thousands of shapes each step.
inline Shape2D Placed(const Shape2D& shape, b2Vec2 position, float angle) {
    const b2Transform at(position, b2Rot(angle));
    Shape2D placed;
    placed.kind = shape.kind;
    placed.count = shape.count;
    placed.radius = shape.radius;
    for (std::size_t i = 0; i < shape.points().size(); ++i) placed.corners[i] = FromB2(b2Mul(at, ToB2(shape.corners[i])));
    return placed;
}

// A placed shape's box: a circle or a capsule by its radius around its points, a polygon or
// an edge by its corners and Box2D's skin around them.
inline b2AABB BoxOf(const Shape2D& placed) {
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

// A capsule becomes an edge whose skin is the radius: Box2D's overlap and distance tests
// measure from the segment and take the skin off, which is exactly a capsule.
class Box2DShape {
public:
    explicit Box2DShape(const Shape2D& shape);
    const b2Shape* get() const;

private:
    std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape> made_;
};

}  // namespace engine
