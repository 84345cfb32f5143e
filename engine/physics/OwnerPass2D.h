// The first pass of a 2D physics step: every collider belongs to the nearest object at or
// above it that carries an enabled Rigidbody2D, else to its own object, and each owner has
// one Box2D body (static when it has no rigid body). A collider whose owner changed loses its
// fixtures. Owners are found again only after colliders or rigid bodies came or went or
// objects were re-parented; bodies left without colliders go, unless a rigid body holds them.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsRecords2D.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class ObjectStore;
class PhysicsWorld2D;

class OwnerPass2D {
public:
    explicit OwnerPass2D(PhysicsWorld2D& world) : world_(world) {}

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    // A collider joined the scene, from the objects of `store`.
    void Added(const ColliderRecord2D& collider, const ObjectStore* store);
    // A collider is leaving the scene (its fixtures already gone).
    void Removed(ColliderRecord2D& collider);

    // Brings every collider's owner up to date.
    void Run();
    // The bodies a rigid body moves, by owner id.
    const std::vector<BodyRecord2D*>& moving() const { return moving_; }
    // The bodies a rigid body moved until the last run, by owner id; handed over once.
    std::vector<int> TakeReleased() { return std::exchange(released_, {}); }

private:
    // The objects carrying an enabled rigid body, sorted by address: there are few.
    using Movers = std::vector<std::pair<const GameObject*, Rigidbody2D*>>;
    // The colliders that belong to a rigid body's object, by collider id.
    using Carried = std::unordered_map<int, GameObject*>;

    void DropDeleted();
    void FindOwners();
    void FindOwner(ColliderRecord2D& collider, const Carried& carried, const Movers& movers);
    void Leave(ColliderRecord2D& collider);
    void DropEmptied();
    static Rigidbody2D* MoverOf(const Movers& movers, const GameObject* object);
    static void Carry(const Transform& transform, GameObject& mover, const Movers& movers, Carried& carried);

    PhysicsWorld2D& world_;
    std::map<int, Ref<Rigidbody2D>> rigidbodies_;  // by rigid body id
    std::vector<BodyRecord2D*> moving_;
    Carried carried_;             // as of the last owners pass
    std::vector<int> added_;      // colliders added since, by id
    std::vector<int> emptied_;    // bodies that lost their last collider since, by owner id
    std::vector<int> released_;
    bool stale_ = true;
    const ObjectStore* store_ = nullptr;  // the colliders' world, whose re-parentings are counted
    std::uint64_t hierarchySeen_ = 0;     // its count as of the last run
};

}  // namespace engine
