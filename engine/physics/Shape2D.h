// Collider geometry as the physics world receives it: circles, convex polygons and edge
// segments in the frame of the body that carries them, after the collider's object has
// been placed, turned and scaled. Colliders produce these; the physics world compares them
// with what it built last step and rebuilds Box2D's fixtures only when they differ.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct Shape2D {
    // Features shorter than this collapse inside Box2D (its linear slop), world units.
    static constexpr float kMinExtent = 0.005f;
    // Box2D's limit on the corners of one convex polygon.
    static constexpr int kMaxPolygonCorners = 8;

    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Circle;
    std::vector<Vector2> points;  // circle: its centre; polygon: 3..8 convex corners; edge: two ends
    float radius = 0.0f;          // circles only

    bool operator==(const Shape2D&) const = default;

    // Whether Box2D can take the shape without it degenerating.
    bool Usable() const {
        switch (kind) {
            case Kind::Circle: return radius >= kMinExtent;
            case Kind::Edge: return (points[1] - points[0]).Magnitude() >= kMinExtent;
            case Kind::Polygon: return PolygonUsable();
        }
        return false;
    }

private:
    bool PolygonUsable() const {
        const int n = static_cast<int>(points.size());
        if (n < 3 || n > kMaxPolygonCorners) return false;
        float twiceArea = 0.0f;
        for (int i = 0; i < n; ++i) {
            const Vector2 a = points[i], b = points[(i + 1) % n];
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
