// 3D ray casts against the enabled SphereCollider and BoxCollider components of active
// objects, chosen by their object's layer. There is no 3D simulation.
#pragma once

#include <limits>
#include <optional>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance` on a collider whose object's layer is in
    // `layerMask` (bit n for layer n), or nothing. Equal distances go to the older collider.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers);

    // Colliders join while enabled on an active object.
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
};

}  // namespace engine
