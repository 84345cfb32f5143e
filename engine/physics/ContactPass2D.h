// The last pass of a 2D physics step: the pairs of colliders touching now, copied out of
// Box2D at once. Solid pairs come from Box2D's touching contacts, which exist only where a
// dynamic body takes part. Trigger pairs come from our own overlap test on the fixtures'
// boxes: a trigger pair needs a rigid body, kinematic or dynamic, on at least one side, and
// then meets colliders without one (a kinematic contact area meets static trigger
// colliders); two colliders without a rigid body never meet, however they overlap. So only
// fixtures of moving bodies ask Box2D's tree and the parked tree what their boxes touch.
#pragma once

#include <vector>

#include "engine/physics/ContactPair2D.h"
#include "engine/physics/PhysicsRecords2D.h"

namespace engine {

class PhysicsWorld2D;

class ContactPass2D {
public:
    explicit ContactPass2D(const PhysicsWorld2D& world) : world_(world) {}

    // Every pair touching, in key order; `moving` are the bodies a rigid body moves.
    std::vector<ContactPair2D> Run(const std::vector<BodyRecord2D*>& moving) const;

private:
    void FindCollisions(std::vector<ContactPair2D>& pairs) const;
    void FindTriggers(const std::vector<BodyRecord2D*>& moving, std::vector<ContactPair2D>& pairs) const;

    const PhysicsWorld2D& world_;
};

}  // namespace engine
