// Where a 3D ray met a collider.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vector3 point;      // world position of the hit
    Vector3 normal;     // unit surface normal there, facing the ray
    float distance = 0.0f;  // from the ray's origin, world units
    Collider* collider = nullptr;
};

}  // namespace engine
