#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DShape.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The rotation about the view axis: where the object's x axis points in the plane.
float PlanarAngle(const Quaternion& rotation) {
    const Vector3 x = rotation * Vector3::Right();
    return std::atan2(x.y, x.x);
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Vector2 gravity) : world_(std::make_unique<b2World>(ToB2(gravity))) {}

PhysicsWorld2D::~PhysicsWorld2D() = default;

Pose2D PhysicsWorld2D::PoseOf(const Transform& t) {
    const Vector3 p = t.position();
    return {{p.x, p.y}, PlanarAngle(t.rotation())};
}

std::uint8_t PhysicsWorld2D::TypeFor(const Rigidbody2D* rigidbody) {
    if (!rigidbody) return b2_staticBody;
    return rigidbody->isKinematic ? b2_kinematicBody : b2_dynamicBody;
}

BodyRecord2D& PhysicsWorld2D::BodyFor(GameObject& owner, Rigidbody2D* rigidbody) {
    BodyRecord2D& body = bodies_[owner.GetInstanceID()];
    body.rigidbody = rigidbody;
    if (!body.body) {
        body.id = owner.GetInstanceID();
        body.transform = owner.transform();
        body.applied = PoseOf(*body.transform);
        body.seenMoves = body.transform->moves();
        b2BodyDef def;
        body.type = TypeFor(rigidbody);
        def.type = static_cast<b2BodyType>(body.type);
        def.position = ToB2(body.applied.position);
        def.angle = body.applied.angle;
        def.enabled = def.type != b2_staticBody;  // parked until it holds a solid collider
        body.parked = !def.enabled;
        body.body = def.enabled ? world_->CreateBody(&def) : parked_.CreateBody(def);
        body.massChanged = true;
    }
    return body;
}

void PhysicsWorld2D::DropBody(BodyRecord2D& body) {
    DestroyBody(*body.body);
    bodies_.Erase(body.id);
}

void PhysicsWorld2D::BuildFixtures(ColliderRecord2D& collider, b2Body& body, std::span<const Shape2D> shapes) {
    // The parked tree points at the records, so they must not move while it does.
    collider.fixtures.reserve(shapes.size());
    for (const Shape2D& shape : shapes) {
        const Box2DShape made(shape);
        b2FixtureDef def;
        def.shape = made.get();
        def.density = 1.0f;  // the rigid body's mass is set over the whole body afterwards
        def.friction = collider.friction;
        def.restitution = collider.bounciness;
        def.isSensor = collider.trigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        b2Fixture* fixture = body.CreateFixture(&def);
        FixtureRecord2D& record = collider.fixtures.emplace_back();
        record.fixture = fixture;
        record.owner = &collider;
        record.shape = shape;
        if (!body.IsEnabled()) parked_.Add(record, collider.body->applied);
    }
}

void PhysicsWorld2D::DestroyFixtures(ColliderRecord2D& collider) {
    if (!collider.fixtures.empty()) CheckParked(*collider.body);
    for (FixtureRecord2D& record : collider.fixtures) {
        b2Body& body = *record.fixture->GetBody();
        if (!body.IsEnabled()) parked_.Remove(record);
        body.DestroyFixture(record.fixture);
    }
    collider.fixtures.clear();
}

void PhysicsWorld2D::SyncParked() {
    std::sort(parkChecks_.begin(), parkChecks_.end());
    parkChecks_.erase(std::unique(parkChecks_.begin(), parkChecks_.end()), parkChecks_.end());
    for (const int ownerId : parkChecks_) {
        if (BodyRecord2D* body = bodies_.Find(ownerId)) SyncParked(*body);
    }
    parkChecks_.clear();
}

// A body is parked while it is static and every fixture on it is a trigger's.
void PhysicsWorld2D::SyncParked(BodyRecord2D& body) {
    const b2Body& b = *body.body;
    bool parked = b.GetType() == b2_staticBody;
    for (const b2Fixture* f = b.GetFixtureList(); f && parked; f = f->GetNext()) parked = f->IsSensor();
    if (parked != body.parked) MoveBody(body, parked);
}

void PhysicsWorld2D::MoveBody(BodyRecord2D& body, bool parked) {
    b2Body& old = *body.body;
    // Box2D lists a body's fixtures newest first: the colliders go back in the order they came.
    std::vector<ColliderRecord2D*> colliders;
    for (const b2Fixture* f = old.GetFixtureList(); f; f = f->GetNext()) {
        ColliderRecord2D* collider = &RecordOf(*f);
        if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) colliders.push_back(collider);
    }
    std::reverse(colliders.begin(), colliders.end());
    b2BodyDef def;
    def.type = old.GetType();
    def.position = ToB2(body.applied.position);  // what Box2D was told, or would have been
    def.angle = body.applied.angle;
    def.enabled = !parked;
    DestroyBody(old);
    body.body = parked ? parked_.CreateBody(def) : world_->CreateBody(&def);
    body.parked = parked;
    for (ColliderRecord2D* collider : colliders) {
        std::vector<Shape2D> shapes;
        for (const FixtureRecord2D& record : collider->fixtures) shapes.push_back(record.shape);
        collider->fixtures.clear();  // they went with the old body
        BuildFixtures(*collider, *body.body, shapes);
    }
}

ColliderRecord2D& PhysicsWorld2D::RecordOf(const b2Fixture& fixture) {
    // Box2D hands out a fixture's user data only through a call that is not const; it only reads here.
    return *reinterpret_cast<ColliderRecord2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Every fixture is made by BuildFixtures, which records it with its collider.
FixtureRecord2D& PhysicsWorld2D::FixtureOf(const b2Fixture& fixture) {
    auto& records = RecordOf(fixture).fixtures;
    return *std::find_if(records.begin(), records.end(),
                         [&fixture](const FixtureRecord2D& r) { return r.fixture == &fixture; });
}

void PhysicsWorld2D::DestroyBody(b2Body& body) {
    if (!body.IsEnabled()) {
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) parked_.Remove(FixtureOf(*f));
    }
    body.GetWorld()->DestroyBody(&body);
}

}  // namespace engine
