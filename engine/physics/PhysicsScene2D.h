// The 2D physics world of one engine: Box2D's world with a body for every object that
// carries 2D colliders or a Rigidbody2D. Colliders and bodies register themselves while they
// are enabled in an active object; each step first carries their transforms, shapes and
// settings into Box2D, steps it, writes moving bodies back into their transforms, and lists
// the pairs of colliders touching now, copied out of Box2D at once.
//
// Triggers are found by our own overlap test on the fixtures' boxes rather than by Box2D's
// contacts, which exist only where a dynamic body takes part: a trigger pair needs a rigid
// body, kinematic or dynamic, on at least one side, and then meets colliders without one (a
// kinematic contact area meets static trigger colliders); two colliders without a rigid
// body never meet, however they overlap. Solid collisions come from Box2D's contacts, so they
// need a dynamic body.
// A body without a rigid body whose colliders are all triggers is kept parked:
// switched off in a second Box2D world that is never stepped, its fixtures' boxes in a tree of
// our own that only moving bodies ask. Box2D would otherwise pair every such box that moves
// with every box it overlaps, only to drop the pair, and in a dense crowd of them that grows
// with the square of its pieces; and each step of its world walks every body in it, switched
// off or not. Parked bodies are always static, so moving one between the worlds carries only
// its pose and fixtures.
// The rest states (a collider asleep, a body parked, a collider broken) are those of
// engine/scene/README.md. All layers meet all layers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/IdTable.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefetch.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactPair2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Object.h"

class b2World;
class b2Body;
class b2Fixture;
class b2DynamicTree;
struct b2AABB;

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class ObjectStore;
class Transform;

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
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    // Whether the collider takes part now (enabled on an active object).
    bool Contains(const Collider2D& collider) const;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // One fixed step of `seconds`; returns every pair touching after it, in id order.
    std::vector<ContactPair2D> Step(float seconds);
    // Box2D bodies in use (one per object that carries colliders or a rigid body).
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

private:
    struct Pose {
        Vector2 position;
        float angle = 0.0f;  // radians, counter-clockwise
        bool operator==(const Pose&) const = default;
    };
    // One cache line: a moving crowd of pieces brings thousands of these up to date each step.
    struct Body {
        Transform* transform = nullptr;  // the owner's
        // Null: static. Kept up to date by the owners pass, which runs whenever a rigid body
        // comes or goes, before anything reads it.
        Rigidbody2D* rigidbody = nullptr;
        b2Body* body = nullptr;
        std::uint64_t seenMoves = 0;  // the transform's count of moves as of `applied`
        std::uint64_t syncedStep = 0;  // the step that last brought it up to date
        Pose applied;  // the transform's pose as Box2D last knew it
        int id = 0;  // the owner's instance id
        int colliders = 0;  // the entries that belong to it
        std::uint8_t type = 0;  // the b2BodyType as set in Box2D (static)
        bool parked = false;  // in the parked world
        bool parkedMoved = false;  // parked, and `applied` changed when this step brought it up to date: its boxes follow in the shape pass
        bool massChanged = false;
    };
    static_assert(sizeof(Body) <= kCacheLine, "a body takes one cache line");
    struct ColliderEntry;
    // A fixture with the shape it was built from: what a parked circle's move and the trigger
    // search read of it comes first.
    struct Fixture {
        ColliderEntry* entry = nullptr;  // whose fixture it is
        int parkedProxy = -1;  // its box in parkedTree_ while its body is parked
        // While parked, the shape's centre where it lies in the world: the trigger search tests
        // a parked circle from its record alone (the parked world never hears of a pose).
        Vector2 placedCentre;
        Shape2D shape;  // as built, in its body's frame
        b2Fixture* fixture = nullptr;
    };
    // One cache line: the shape pass reads thousands of these each step.
    struct ColliderEntry {
        Collider2D* collider = nullptr;  // a collider leaves the scene as it is deleted
        Transform* transform = nullptr;  // the collider's
        Body* body = nullptr;  // the Body it belongs to, as of the last owners pass; set while it has fixtures
        // Beside the entries in the object pool, in the order the shape pass reads them.
        std::vector<Fixture, PoolAllocator<Fixture>> fixtures;
        int id = 0;
        float friction = 0.0f, bounciness = 0.0f;
        bool trigger = false;
        bool broken = false;  // it said why it cannot take part (see problems_)
    };
    static_assert(sizeof(ColliderEntry) <= kCacheLine, "a collider's entry takes one cache line");

    // What the shape pass walks: a collider, and its entry only when the collider needs it.
    struct Watched {
        Collider2D* collider = nullptr;
        ColliderEntry* entry = nullptr;
        std::size_t colliderBytes = 0;  // what the pass reads of the collider (checkedBytes)
    };

    void SyncOwners();
    void DropDeleted();
    void FindOwners();
    // The objects carrying an enabled rigid body, sorted by address: there are few.
    using Movers = std::vector<std::pair<const GameObject*, Rigidbody2D*>>;
    // The colliders that belong to a rigid body's object, by collider id.
    using Carried = std::unordered_map<int, GameObject*>;
    static Rigidbody2D* MoverOf(const Movers& movers, const GameObject* object);
    void FindOwner(ColliderEntry& entry, const Carried& carried, const Movers& movers);
    void Leave(ColliderEntry& entry);
    static void Carry(const Transform& transform, GameObject& mover, const Movers& movers, Carried& carried);
    Body& BodyFor(GameObject& owner, Rigidbody2D* rigidbody);
    void SyncBody(Body& body);
    void SyncPose(Body& body);
    static void SyncSettings(Body& body, Rigidbody2D& rigidbody);
    void SyncBodyOnce(Body& body);
    // Brings a collider's body and fixtures up to date, then lets it sleep until it changes.
    void SyncCollider(ColliderEntry& entry);
    void SyncShapes(ColliderEntry& entry);
    // One console line when a collider cannot take part, and again only when the problem
    // changes; `problem` is empty when it can.
    void Report(ColliderEntry& entry, std::string problem);
    static ShapeFrame FrameOf(const ColliderEntry& entry);
    void BuildFixtures(ColliderEntry& entry, b2Body& body, std::span<const Shape2D> shapes);
    void DestroyFixtures(ColliderEntry& entry);
    void ApplyMass(Body& body);
    void SyncParkedBodies();
    void SyncParked(Body& body);
    static ColliderEntry& EntryOf(const b2Fixture& fixture);
    // The entry's record of one of its fixtures.
    static Fixture& RecordOf(const b2Fixture& fixture);
    void AddParked(Fixture& fixture, const Pose& pose);
    void RemoveParked(Fixture& fixture);
    void MoveParked(Fixture& fixture, const Pose& pose);
    // Boxes a parked fixture where its body lies at `pose`, keeping its placed centre.
    static b2AABB PlaceParked(Fixture& fixture, const Pose& pose);
    // A parked fixture's shape where it lies in the world now.
    static Shape2D PlacedShapeOf(const Fixture& fixture);
    // Moves the body into the stepped world (switched on) or the parked one (switched off).
    void MoveBody(Body& body, bool parked);
    void DestroyBody(b2Body& body);
    void WriteBack(Body& body);
    void FindCollisions(std::vector<ContactPair2D>& pairs) const;
    void FindTriggers(std::vector<ContactPair2D>& pairs);
    static Pose PoseOf(const Transform& transform);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2World> parkedWorld_;   // never stepped: the parked bodies
    std::unique_ptr<b2DynamicTree> parkedTree_;  // the boxes of parked bodies' fixtures
    IdTable<ColliderEntry> colliders_;              // by collider id: a stable order
    IdTable<Watched> watched_;                      // the same
    std::map<int, Ref<Rigidbody2D>> rigidbodies_;   // by rigid body id
    IdTable<Body> bodies_;                          // by owner object id
    std::vector<Body*> moving_;                     // those with a rigid body, in the same order
    Carried carried_;             // as of the last owners pass
    std::vector<int> added_;      // colliders added since, by id
    std::vector<int> emptied_;    // bodies that lost their last collider since, by owner id
    std::vector<int> released_;   // bodies a rigid body moved as of the last owners pass, by owner id
    std::uint64_t step_ = 0;      // steps taken
    std::vector<int> parkChecks_;  // bodies whose fixtures or type changed, by owner id: parked or not?
    // Owners change only when colliders or rigid bodies come or go, or objects are re-parented.
    bool ownersStale_ = true;
    const ObjectStore* store_ = nullptr;  // the colliders' world, whose re-parentings are counted
    std::uint64_t hierarchySeen_ = 0;     // its count as of the last owners pass
    std::vector<Shape2D> built_;          // this step's shapes of one collider, reused
    std::unordered_map<int, std::string> problems_;  // what broken colliders said, by collider id
};

}  // namespace engine
