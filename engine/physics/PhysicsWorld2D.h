// Box2D's stepped world and the parked one, with our records of the bodies, fixtures and
// colliders in them: what the 2D physics scene's passes share. It makes and unmakes bodies
// and fixtures, always keeping records and Box2D in step, and moves a body between the
// worlds when it starts or stops being parked (static, every fixture a trigger's). Parked
// bodies are always static, so moving one between the worlds carries only its pose and
// fixtures.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/IdTable.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ParkedTree2D.h"
#include "engine/physics/PhysicsRecords2D.h"

class b2World;

namespace engine {

class GameObject;

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(Vector2 gravity);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    b2World& stepped() { return *world_; }
    const b2World& stepped() const { return *world_; }
    const ParkedTree2D& parked() const { return parked_; }
    ParkedTree2D& parked() { return parked_; }

    IdTable<ColliderRecord2D>& colliders() { return colliders_; }  // by collider id: a stable order
    IdTable<WatchedCollider2D>& watched() { return watched_; }     // the same
    IdTable<BodyRecord2D>& bodies() { return bodies_; }            // by owner object id
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // Steps taken; a record synced in this step says so with it.
    std::uint64_t step() const { return step_; }
    void BeginStep() { ++step_; }

    // The owner's body record, made (parked until it holds a solid collider) when it has none.
    BodyRecord2D& BodyFor(GameObject& owner, Rigidbody2D* rigidbody);
    // The body and its record go.
    void DropBody(BodyRecord2D& body);
    void BuildFixtures(ColliderRecord2D& collider, b2Body& body, std::span<const Shape2D> shapes);
    void DestroyFixtures(ColliderRecord2D& collider);
    // The body's fixtures or type changed: whether it is parked is settled in SyncParked.
    void CheckParked(const BodyRecord2D& body) { parkChecks_.push_back(body.id); }
    void SyncParked();
    // Moves the body into the stepped world (switched on) or the parked one (switched off).
    void MoveBody(BodyRecord2D& body, bool parked);

    static ColliderRecord2D& RecordOf(const b2Fixture& fixture);
    static Pose2D PoseOf(const Transform& transform);
    // The b2BodyType a body with this rigid body (or none: static) has.
    static std::uint8_t TypeFor(const Rigidbody2D* rigidbody);

private:
    // Our record of one of a collider's fixtures.
    static FixtureRecord2D& FixtureOf(const b2Fixture& fixture);
    void DestroyBody(b2Body& body);
    void SyncParked(BodyRecord2D& body);

    std::unique_ptr<b2World> world_;
    ParkedTree2D parked_;
    IdTable<ColliderRecord2D> colliders_;
    IdTable<WatchedCollider2D> watched_;
    IdTable<BodyRecord2D> bodies_;
    std::vector<int> parkChecks_;  // bodies to settle, by owner id
    std::uint64_t step_ = 0;
};

}  // namespace engine
