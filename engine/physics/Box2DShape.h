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

// Where a shape of a body lies in the world with the body at `position` and `angle`.
Shape2D Placed(const Shape2D& shape, b2Vec2 position, float angle);
// A placed shape's box: a circle or a capsule by its radius around its points, a polygon or
// an edge by its corners and Box2D's skin around them.
b2AABB BoxOf(const Shape2D& placed);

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
