// A round 2D collider: `radius` about `offset`, grown by the larger of the object's x and y
// scale.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // world units before scale, > 0

    std::size_t checkedBytes() const override { return sizeof(*this); }

protected:
    void BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const override;
    bool OwnFieldsAsBuilt() const override { return radius == built_; }
    void KeepOwnFields() override { built_ = radius; }

private:
    float built_{};  // `radius` as the physics last built the shapes from it
};
static_assert(sizeof(CircleCollider2D) <= 2 * kCacheLine, "a circle at rest is checked on two cache lines");

}  // namespace engine
