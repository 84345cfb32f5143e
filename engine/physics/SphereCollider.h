// A 3D sphere for ray casts: `radius` about `center`, grown by the largest axis of the
// object's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  // world units before scale, > 0

protected:
    std::optional<RaycastHit> Intersect(const Ray& ray, std::string& problem) const override;
};

}  // namespace engine
