// Two colliders touching during one physics step, as the physics scene reports them: the
// pair is ordered by instance id (`a` below `b`), so every step names it the same way.
#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/Collision2D.h"

namespace engine {

struct ContactPair2D {
    Ref<Collider2D> a, b;
    int idA = 0, idB = 0;  // instance ids of a and b, idA < idB
    bool trigger = false;  // at least one of them is a trigger: overlap only, no push
    // Solid contacts only: world points with the normal pointing from a toward b.
    std::vector<ContactPoint2D> points;

    auto Key() const { return std::make_tuple(idA, idB, trigger); }

    // The collision as one side sees it (`side` is a or b).
    Collision2D SeenBy(const Collider2D& side) const;
};

}  // namespace engine
