#include "engine/physics/OwnerPass2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Transform.h"

namespace engine {

void OwnerPass2D::Add(Rigidbody2D& body) {
    rigidbodies_[body.GetInstanceID()] = &body;
    stale_ = true;
}

void OwnerPass2D::Remove(Rigidbody2D& body) {
    rigidbodies_.erase(body.GetInstanceID());
    stale_ = true;
}

void OwnerPass2D::Added(const ColliderRecord2D& collider, const ObjectStore* store) {
    store_ = store;
    added_.push_back(collider.id);
    stale_ = true;
}

void OwnerPass2D::Removed(ColliderRecord2D& collider) {
    Leave(collider);
    stale_ = true;
}

void OwnerPass2D::Run() {
    DropDeleted();
    const std::uint64_t hierarchy = store_ ? store_->hierarchyChanges() : 0;
    if (!stale_ && hierarchy == hierarchySeen_) return;
    stale_ = false;
    hierarchySeen_ = hierarchy;
    FindOwners();
}

// Rigid bodies deleted without being disabled (their bodies went with them). A collider
// leaves as it is deleted.
void OwnerPass2D::DropDeleted() {
    if (std::erase_if(rigidbodies_, [](const auto& item) { return !item.second.GetEvenIfDestroying(); }) > 0) {
        stale_ = true;
    }
}

void OwnerPass2D::FindOwners() {
    Movers movers;
    for (const auto& [id, ref] : rigidbodies_) movers.emplace_back(ref.GetEvenIfDestroying()->gameObject(), ref.GetEvenIfDestroying());
    // One rigid body per object counts, the first by id, as when these were kept in a map.
    std::stable_sort(movers.begin(), movers.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    movers.erase(std::unique(movers.begin(), movers.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
                 movers.end());
    Carried carried;
    for (const auto& [object, rigidbody] : movers) Carry(*object->transform(), *rigidbody->gameObject(), movers, carried);

    // A collider belongs to its own object unless a rigid body carries it, so only those
    // carried now or before, and those that came since, can have changed hands.
    std::vector<int> changed = std::move(added_);
    added_.clear();
    for (const auto& [id, owner] : carried_) changed.push_back(id);
    for (const auto& [id, owner] : carried) changed.push_back(id);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const int id : changed) {
        if (ColliderRecord2D* collider = world_.colliders().Find(id)) FindOwner(*collider, carried, movers);
    }
    carried_ = std::move(carried);

    for (const BodyRecord2D* body : moving_) {
        emptied_.push_back(body->id);
        released_.push_back(body->id);
    }
    moving_.clear();
    for (const auto& [object, rigidbody] : movers) moving_.push_back(&world_.BodyFor(*rigidbody->gameObject(), rigidbody));
    std::sort(moving_.begin(), moving_.end(), [](const BodyRecord2D* x, const BodyRecord2D* y) { return x->id < y->id; });
    DropEmptied();
}

// Bodies left without colliders go, unless a rigid body holds them.
void OwnerPass2D::DropEmptied() {
    for (const int id : emptied_) {
        BodyRecord2D* body = world_.bodies().Find(id);
        if (!body || body->colliders > 0) continue;
        if (std::find(moving_.begin(), moving_.end(), body) != moving_.end()) continue;
        world_.DropBody(*body);
    }
    emptied_.clear();
}

void OwnerPass2D::FindOwner(ColliderRecord2D& collider, const Carried& carried, const Movers& movers) {
    const auto found = carried.find(collider.id);
    const bool onMover = found != carried.end();
    GameObject* owner = onMover ? found->second : collider.collider->gameObject();
    Rigidbody2D* rigidbody = onMover ? MoverOf(movers, owner) : nullptr;
    const bool sameOwner = collider.body && collider.body->id == owner->GetInstanceID();
    if (sameOwner && collider.body->rigidbody == rigidbody) return;
    if (!sameOwner) world_.DestroyFixtures(collider);
    Leave(collider);
    collider.body = &world_.BodyFor(*owner, rigidbody);
    ++collider.body->colliders;
    collider.collider->WakeUp();
}

void OwnerPass2D::Leave(ColliderRecord2D& collider) {
    if (!collider.body) return;
    if (--collider.body->colliders == 0) emptied_.push_back(collider.body->id);
    collider.body = nullptr;
}

Rigidbody2D* OwnerPass2D::MoverOf(const Movers& movers, const GameObject* object) {
    const auto it = std::lower_bound(movers.begin(), movers.end(), object,
                                     [](const auto& mover, const GameObject* o) { return mover.first < o; });
    return it != movers.end() && it->first == object ? it->second : nullptr;
}

// The colliders at and below a rigid body's object belong to it, down to the next rigid body.
void OwnerPass2D::Carry(const Transform& transform, GameObject& mover, const Movers& movers, Carried& carried) {
    for (const Collider2D* collider : transform.gameObject()->GetComponents<Collider2D>()) {
        carried[collider->GetInstanceID()] = &mover;
    }
    for (const Transform* child : transform.children()) {
        if (!MoverOf(movers, child->gameObject())) Carry(*child, mover, movers, carried);
    }
}

}  // namespace engine
