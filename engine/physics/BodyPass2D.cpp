#include "engine/physics/BodyPass2D.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace engine {

void BodyPass2D::SyncOnce(BodyRecord2D& body) {
    if (body.syncedStep == world_.step()) return;
    body.syncedStep = world_.step();
    Sync(body);
}

void BodyPass2D::Sync(BodyRecord2D& body) {
    Rigidbody2D* rigidbody = body.rigidbody;
    const std::uint8_t type = PhysicsWorld2D::TypeFor(rigidbody);
    body.parkedMoved = false;
    if (body.type != type) {
        if (body.parked) world_.MoveBody(body, false);  // only static bodies are parked
        body.body->SetType(static_cast<b2BodyType>(type));
        body.type = type;
        body.massChanged = true;
        world_.CheckParked(body);
    }
    // An unmoved transform keeps the pose it had.
    if (body.transform->moves() != body.seenMoves) SyncPose(body);
    if (rigidbody) SyncSettings(body, *rigidbody);
}

void BodyPass2D::SyncPose(BodyRecord2D& body) {
    const Pose2D pose = PhysicsWorld2D::PoseOf(*body.transform);
    body.seenMoves = body.transform->moves();
    if (pose == body.applied) return;
    body.applied = pose;
    if (body.parked) {
        // Most of a moving crowd of pieces is parked: its boxes and placed shapes follow in the
        // shape pass, and Box2D never hears of the pose.
        body.parkedMoved = true;
        return;
    }
    b2Body& b = *body.body;
    b.SetTransform(ToB2(pose.position), pose.angle);
    b.SetAwake(true);
}

void BodyPass2D::SyncSettings(BodyRecord2D& body, Rigidbody2D& rigidbody) {
    b2Body& b = *body.body;
    b.SetLinearDamping(rigidbody.drag);
    b.SetAngularDamping(rigidbody.angularDrag);
    b.SetGravityScale(rigidbody.gravityScale);
    b.SetBullet(rigidbody.collisionDetectionMode == CollisionDetectionMode2D::Continuous);
    if (b.IsFixedRotation() != rigidbody.fixedAngle) {
        b.SetFixedRotation(rigidbody.fixedAngle);
        body.massChanged = true;
    }
    if (rigidbody.velocitySet_) {
        b.SetLinearVelocity(ToB2(rigidbody.velocity_));
        b.SetAngularVelocity(rigidbody.angularVelocity_ * Mathf::Deg2Rad);
        b.SetAwake(true);
        rigidbody.velocitySet_ = false;
    }
}

void BodyPass2D::ApplyMass(BodyRecord2D& body) {
    const Rigidbody2D* rigidbody = body.rigidbody;
    b2Body& b = *body.body;
    if (!rigidbody || b.GetType() != b2_dynamicBody) return;
    if (!body.massChanged && b.GetMass() == rigidbody->mass) return;
    body.massChanged = false;
    b2MassData mass;
    b.GetMassData(&mass);
    // Keep the shape's centre and spread the chosen mass over it evenly.
    if (mass.mass > 0.0f) mass.I *= rigidbody->mass / mass.mass;
    mass.mass = rigidbody->mass;
    b.SetMassData(&mass);
}

void BodyPass2D::WriteBack(BodyRecord2D& body) {
    Rigidbody2D* rigidbody = body.rigidbody;
    const b2Body& b = *body.body;
    if (!rigidbody || b.GetType() == b2_staticBody) return;
    rigidbody->velocity_ = FromB2(b.GetLinearVelocity());
    rigidbody->angularVelocity_ = b.GetAngularVelocity() * Mathf::Rad2Deg;
    const Pose2D now{FromB2(b.GetPosition()), b.GetAngle()};
    if (now == body.applied) return;
    Transform& t = *body.transform;
    t.SetPosition({now.position.x, now.position.y, t.position().z});
    if (now.angle != body.applied.angle) t.SetRotation(Quaternion::AngleAxis(now.angle * Mathf::Rad2Deg, Vector3::Forward()));
    // What the transform now reads, so that the next step sees no move by code.
    body.applied = PhysicsWorld2D::PoseOf(t);
    body.seenMoves = t.moves();
}

}  // namespace engine
