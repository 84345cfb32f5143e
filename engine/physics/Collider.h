// The base of the 3D colliders, which serve ray casts only (there is no 3D simulation):
// a sphere or a box on a game object, following its world position, rotation and scale.
// A ray that starts inside a collider does not hit it. A collider whose size is zero or
// negative is broken: one console line, no hits.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    Vector3 center;  // in the object's own space, before its scale

    // The first point along the ray within `maxDistance`, or nothing.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

protected:
    // The hit in world space, or nothing; a bad size leaves `problem` saying why.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray, std::string& problem) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string reportedProblem_;
};

}  // namespace engine
