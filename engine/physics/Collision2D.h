// What a component learns about a 2D collision: the two colliders and where they touch.
// Copied out of the physics step at once, so it stays valid after the step (the colliders
// are held by Ref and read as empty once destroyed).
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

namespace engine {

struct ContactPoint2D {
    Vector2 point;   // world position of the contact
    Vector2 normal;  // unit, pointing from the other collider toward this object's collider
};

struct Collision2D {
    Ref<Collider2D> collider;       // the other object's collider
    Ref<Collider2D> otherCollider;  // this object's own collider in the contact
    std::vector<ContactPoint2D> contacts;

    // The other object, or nullptr once it is gone.
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    // The other collider's body, or nullptr when it is static or gone.
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace engine
