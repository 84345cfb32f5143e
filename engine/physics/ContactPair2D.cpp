#include "engine/physics/ContactPair2D.h"

namespace engine {

Collision2D ContactPair2D::SeenBy(const Collider2D& side) const {
    const bool isA = side.GetInstanceID() == idA;
    Collision2D seen{isA ? b : a, isA ? a : b, points};
    // Normals point toward the side that receives the collision.
    if (isA) {
        for (ContactPoint2D& p : seen.contacts) p.normal = -p.normal;
    }
    return seen;
}

}  // namespace engine
