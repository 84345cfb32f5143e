/*
 * Ties a rigid body to the 2D physics world: it registers the named fields, joins the scene when
 * enabled and leaves it when disabled. Velocities set by code wait in the component until the next
 * step hands them to Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/reflect/FieldTraits.h"
#include "engine/reflect/TypeDescription.h"

ENGINE_ENUM_NAMES(engine::RigidbodyInterpolation2D, "None", "Interpolate", "Extrapolate");
ENGINE_ENUM_NAMES(engine::CollisionDetectionMode2D, "Discrete", "Continuous");

namespace engine {

REGISTER_COMPONENT(Rigidbody2D) {
    d.Field("isKinematic", &Rigidbody2D::isKinematic);
    d.Field("mass", &Rigidbody2D::mass);
    d.Field("drag", &Rigidbody2D::drag);
    d.Field("angularDrag", &Rigidbody2D::angularDrag);
    d.Field("gravityScale", &Rigidbody2D::gravityScale);
    d.Field("fixedAngle", &Rigidbody2D::fixedAngle);
    d.Field("interpolation", &Rigidbody2D::interpolation);
    d.Field("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode);
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    // One flag covers both velocities, so setting either marks the pair; the getters return the
    // new value at once.
    velocitySet_ = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    velocitySet_ = true;
}

void Rigidbody2D::OnEnable() {
    // Without a scene the body is simply not registered.
    if (PhysicsScene2D* scene = Physics2D::Scene()) scene->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsScene2D* scene = Physics2D::Scene()) scene->Remove(*this);
}

}  // namespace engine
