// A rectangular 2D collider: `size` centred on `offset`, turned and scaled with its object.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};  // width and height, world units before scale, both > 0

    std::size_t checkedBytes() const override { return sizeof(*this); }

protected:
    void BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const override;
    bool OwnFieldsAsBuilt() const override { return size == built_; }
    void KeepOwnFields() override { built_ = size; }

private:
    Vector2 built_{};  // `size` as the physics last built the shapes from it
};

}  // namespace engine
