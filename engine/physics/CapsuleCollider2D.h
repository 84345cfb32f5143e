// A rounded 2D collider: every point within `radius` of the segment from `offset` to
// `offset + span`, the radius grown by the larger of the object's x and y scale. With no span
// it is a circle. Stretched from where something was to where it is, it covers the whole path
// between two steps, so a fast sweep meets everything it passed over.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class CapsuleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // world units before scale, > 0
    Vector2 span;         // from the first end (at `offset`) to the second, before scale; default none

    std::size_t checkedBytes() const override { return sizeof(*this); }

protected:
    void BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const override;
    bool OwnFieldsAsBuilt() const override { return radius == builtRadius_ && span == builtSpan_; }
    void KeepOwnFields() override {
        builtRadius_ = radius;
        builtSpan_ = span;
    }

private:
    float builtRadius_{};  // `radius` and `span` as the physics last built the shapes from them
    Vector2 builtSpan_;
};

}  // namespace engine
