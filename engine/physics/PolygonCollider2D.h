// A 2D collider bounded by one or more closed paths (each a simple polygon, convex or not;
// the paths do not cut holes). Box2D takes only convex pieces, so each path is cut into
// triangles by ear clipping.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    // Closed paths relative to `offset`, in the object's own space before its scale; a path
    // needs at least three corners and some area. The default is a unit square.
    std::vector<std::vector<Vector2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

    std::size_t checkedBytes() const override { return sizeof(*this); }

protected:
    void BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const override;
    bool OwnFieldsAsBuilt() const override { return paths == built_; }
    void KeepOwnFields() override { built_ = paths; }

private:
    std::vector<std::vector<Vector2>> built_{};  // `paths` as the physics last built the shapes from it
};

}  // namespace engine
