/*
 * Registers colliders and runs a physics step as a fixed sequence of passes over shared records. A
 * collider's `scene_` marks membership: Add sets it, Remove and the destructor clear it, Contains
 * compares it. Add assigns no body; the owners pass of the next Step does.
 */
#include "engine/physics/PhysicsScene2D.h"

#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

PhysicsScene2D::PhysicsScene2D(Vector2 gravity) : world_(gravity) {}

PhysicsScene2D::~PhysicsScene2D() {
    for (const auto& [id, record] : world_.colliders().InOrder()) record->collider->scene_ = nullptr;
}

Vector2 PhysicsScene2D::gravity() const { return FromB2(world_.stepped().GetGravity()); }
void PhysicsScene2D::SetGravity(Vector2 gravity) { world_.stepped().SetGravity(ToB2(gravity)); }

void PhysicsScene2D::Add(Collider2D& collider) {
    ColliderRecord2D& record = world_.colliders()[collider.GetInstanceID()];
    record.collider = &collider;
    record.transform = collider.transform();
    record.id = collider.GetInstanceID();
    collider.scene_ = this;
    world_.watched()[record.id] = {&collider, &record, collider.checkedBytes()};
    owners_.Added(record, collider.gameObject()->store());
}

void PhysicsScene2D::Remove(Collider2D& collider) {
    ColliderRecord2D* record = world_.colliders().Find(collider.GetInstanceID());
    if (!record) return;
    collider.scene_ = nullptr;
    // Fixtures go first because destroying them needs the record's body, which Removed clears. The
    // record goes last, as the watched entry points at it and the calls before read its id.
    world_.DestroyFixtures(*record);
    owners_.Removed(*record);
    shapes_.Forget(record->id);
    world_.watched().Erase(record->id);
    world_.colliders().Erase(record->id);
}

bool PhysicsScene2D::Contains(const Collider2D& collider) const {
    return collider.scene_ == this;
}

std::vector<ContactPair2D> PhysicsScene2D::Step(float seconds) {
    world_.BeginStep();
    owners_.Run();
    // The bodies a rigid body moves, and those one left, are brought up to date first; the
    // others only when the shape pass finds one of their colliders moved.
    for (BodyRecord2D* body : owners_.moving()) bodies_.SyncOnce(*body);
    // When owners are found again, every body listed as moving is released, so one that still
    // moves is in both lists, hence SyncOnce. Ids are looked up because that pass may have dropped
    // the body.
    for (const int id : owners_.TakeReleased()) {
        if (BodyRecord2D* body = world_.bodies().Find(id)) bodies_.SyncOnce(*body);
    }
    shapes_.Run();
    // Mass follows the shapes, as creating a fixture makes Box2D recompute it from density.
    for (BodyRecord2D* body : owners_.moving()) BodyPass2D::ApplyMass(*body);
    world_.SyncParked();
    world_.stepped().Step(seconds, kVelocityIterations, kPositionIterations);
    for (BodyRecord2D* body : owners_.moving()) BodyPass2D::WriteBack(*body);
    return contacts_.Run(owners_.moving());
}

}  // namespace engine
