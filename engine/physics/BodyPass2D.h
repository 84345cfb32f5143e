// The poses and settings of bodies, into Box2D before it steps and out of it after. Before:
// the owner's transform pose goes into Box2D when code moved it since the last step (for a
// dynamic body: since we last wrote it back), with the rigid body's settings and its mass
// spread over its shapes. After: dynamic and kinematic bodies write their pose and velocity
// back, so that the next step sees no move by code. A parked body's pose stays with us: its
// boxes follow in the shape pass, and Box2D never hears of it.
#pragma once

#include "engine/physics/PhysicsRecords2D.h"

namespace engine {

class PhysicsWorld2D;

class BodyPass2D {
public:
    explicit BodyPass2D(PhysicsWorld2D& world) : world_(world) {}

    // Brings the body up to date, once a step however often it is asked.
    void SyncOnce(BodyRecord2D& body);
    // The rigid body's mass spread over the body's shapes, when either changed.
    static void ApplyMass(BodyRecord2D& body);
    static void WriteBack(BodyRecord2D& body);

private:
    void Sync(BodyRecord2D& body);
    static void SyncPose(BodyRecord2D& body);
    static void SyncSettings(BodyRecord2D& body, Rigidbody2D& rigidbody);

    PhysicsWorld2D& world_;
};

}  // namespace engine
