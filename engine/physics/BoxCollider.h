// A 3D box for ray casts: `size` centred on `center`, turned and scaled with its object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 size{1.0f, 1.0f, 1.0f};  // world units before scale, each > 0

protected:
    std::optional<RaycastHit> Intersect(const Ray& ray, std::string& problem) const override;
};

}  // namespace engine
