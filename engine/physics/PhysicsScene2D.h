// The 2D physics world of one engine: Box2D's world with a body for every object that
// carries 2D colliders or a Rigidbody2D. Colliders and bodies register themselves while they
// are enabled in an active object; each step first carries their transforms, shapes and
// settings into Box2D, steps it, writes moving bodies back into their transforms, and lists
// the pairs of colliders touching now, copied out of Box2D at once.
//
// A step runs in five passes, each its own piece: owners (OwnerPass2D), the bodies' poses
// and settings (BodyPass2D), shapes (ShapePass2D), Box2D's step with the moving bodies'
// poses written back (BodyPass2D again), and contacts (ContactPass2D). They share the records of PhysicsWorld2D. A body without a rigid
// body whose colliders are all triggers is kept parked (ParkedTree2D). The rest states (a
// collider asleep, a body parked, a collider broken) are those of engine/scene/README.md.
// All layers meet all layers.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/BodyPass2D.h"
#include "engine/physics/ContactPair2D.h"
#include "engine/physics/ContactPass2D.h"
#include "engine/physics/OwnerPass2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapePass2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsScene2D {
public:
    static constexpr int kVelocityIterations = 8;  // Box2D solver passes per step
    static constexpr int kPositionIterations = 3;

    explicit PhysicsScene2D(Vector2 gravity);
    ~PhysicsScene2D();
    PhysicsScene2D(const PhysicsScene2D&) = delete;
    PhysicsScene2D& operator=(const PhysicsScene2D&) = delete;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body) { owners_.Add(body); }
    void Remove(Rigidbody2D& body) { owners_.Remove(body); }
    // Whether the collider takes part now (enabled on an active object).
    bool Contains(const Collider2D& collider) const;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // One fixed step of `seconds`; returns every pair touching after it, in id order.
    std::vector<ContactPair2D> Step(float seconds);
    // Box2D bodies in use (one per object that carries colliders or a rigid body).
    int bodyCount() const { return world_.bodyCount(); }

private:
    PhysicsWorld2D world_;
    OwnerPass2D owners_{world_};
    BodyPass2D bodies_{world_};
    ShapePass2D shapes_{world_, bodies_};
    ContactPass2D contacts_{world_};
};

}  // namespace engine
