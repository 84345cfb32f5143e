// Collider geometry as the physics world receives it: circles, convex polygons, edge
// segments and capsules (every point within a radius of a segment) in the frame of the body
// that carries them, after the collider's object has
// been placed, turned and scaled. Colliders produce these; the physics world compares them
// with what it built last step and rebuilds Box2D's fixtures only when they differ.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

#include "engine/math/Vector2.h"

namespace engine {

struct Shape2D {
    // Features shorter than this collapse inside Box2D (its linear slop), world units.
    static constexpr float kMinExtent = 0.005f;
    // Box2D's limit on the corners of one convex polygon.
    static constexpr int kMaxPolygonCorners = 8;

    enum class Kind { Circle, Polygon, Edge, Capsule };
    // What a circle needs comes first, so that reading or comparing one touches the front of
    // the shape alone.
    Kind kind = Kind::Circle;
    int count = 0;         // corners in use
    float radius = 0.0f;   // circles and capsules
    // Circle: its centre; polygon: 3..8 convex corners; edge and capsule: two ends. Held in place, so
    // that building every collider's shapes at every step allocates nothing. Those past
    // `count` are zero.
    std::array<Vector2, kMaxPolygonCorners> corners{};

    static Shape2D Circle(Vector2 centre, float radius) { return Make(Kind::Circle, {centre}, radius); }
    // At most kMaxPolygonCorners corners; more are dropped.
    static Shape2D Polygon(std::initializer_list<Vector2> corners) { return Make(Kind::Polygon, corners, 0.0f); }
    static Shape2D Edge(Vector2 a, Vector2 b) { return Make(Kind::Edge, {a, b}, 0.0f); }
    // The ends may coincide: then it is a circle.
    static Shape2D Capsule(Vector2 a, Vector2 b, float radius) { return Make(Kind::Capsule, {a, b}, radius); }

    std::span<const Vector2> points() const { return {corners.data(), static_cast<std::size_t>(count)}; }
    bool operator==(const Shape2D& other) const {
        return kind == other.kind && count == other.count && radius == other.radius &&
               std::ranges::equal(points(), other.points());
    }

    // Whether Box2D can take the shape without it degenerating.
    bool Usable() const {
        switch (kind) {
            case Kind::Circle:
            case Kind::Capsule: return radius >= kMinExtent;
            case Kind::Edge: return (corners[1] - corners[0]).Magnitude() >= kMinExtent;
            case Kind::Polygon: return PolygonUsable();
        }
        return false;
    }

private:
    static Shape2D Make(Kind kind, std::initializer_list<Vector2> points, float radius) {
        Shape2D shape;
        shape.kind = kind;
        for (Vector2 p : points) {
            if (shape.count == kMaxPolygonCorners) break;
            shape.corners[static_cast<std::size_t>(shape.count++)] = p;
        }
        shape.radius = radius;
        return shape;
    }

    bool PolygonUsable() const {
        const int n = count;
        if (n < 3) return false;
        float twiceArea = 0.0f;
        for (int i = 0; i < n; ++i) {
            const Vector2 a = corners[static_cast<std::size_t>(i)], b = corners[static_cast<std::size_t>((i + 1) % n)];
            if ((b - a).Magnitude() < kMinExtent) return false;
            twiceArea += a.x * b.y - a.y * b.x;
        }
        return std::fabs(twiceArea) * 0.5f >= kMinExtent * kMinExtent;
    }
};

// Carries points from a collider's own space (before its object's scale) into the frame of
// the body that holds it: scale, turn by the collider's rotation relative to the body, and
// shift by the collider's position in the body's frame.
class ShapeFrame {
public:
    ShapeFrame(Vector2 positionInBody, float angleInBodyRadians, Vector2 scale)
        : position_(positionInBody), cos_(std::cos(angleInBodyRadians)), sin_(std::sin(angleInBodyRadians)),
          scale_(scale) {}

    Vector2 Map(Vector2 local) const {
        const Vector2 s{local.x * scale_.x, local.y * scale_.y};
        return {position_.x + cos_ * s.x - sin_ * s.y, position_.y + sin_ * s.x + cos_ * s.y};
    }
    // A circle grows with the larger of the two scale factors, staying round.
    float MapRadius(float radius) const { return radius * std::max(std::fabs(scale_.x), std::fabs(scale_.y)); }

private:
    Vector2 position_;
    float cos_, sin_;
    Vector2 scale_;
};

}  // namespace engine
