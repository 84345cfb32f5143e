// A 2D collider made of line segments through `points` (an open path, both sides solid).
// Edges collide with circles and polygons, not with other edges.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    // The path, relative to `offset`, in the object's own space before its scale; at least two.
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

    std::size_t checkedBytes() const override { return sizeof(*this); }

protected:
    void BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const override;
    bool OwnFieldsAsBuilt() const override { return points == built_; }
    void KeepOwnFields() override { built_ = points; }

private:
    std::vector<Vector2> built_{};  // `points` as the physics last built the shapes from it
};

}  // namespace engine
