// The base of the 2D colliders: a shape on a game object that takes part in Box2D's world.
// Its size and offset follow the object's world position, rotation and scale. A trigger
// collider only reports overlaps (OnTriggerEnter2D/Stay/Exit on the components of both
// objects); a solid one also pushes and reports collisions (OnCollisionEnter2D/Stay).
// The collider belongs to the nearest Rigidbody2D on its object or a parent; without one it
// is static, and it still follows its transform when code moves it. Disabling the component
// or deactivating its object takes it out of the world.
//
// A collider whose size is zero or negative is broken, with no shape: one console line when it
// takes part so, and again only when the problem changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsScene2D;
class Rigidbody2D;

class Collider2D : public Component {
    // What the physics checks a collider at rest on, each step, lies in the cache line after
    // the component's own: the copy of the fields its fixtures were built from, the fields
    // themselves, then the derived collider's size and its copy (see checkedBytes).
    struct Built {
        bool trigger = false;
        Vector2 offset;
        float friction = 0.0f, bounciness = 0.0f;
    };
    Built built_;

public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;  // centre of the shape in the object's own space, before its scale
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;  // null: default friction, no bounce

    // The body the collider moves with: the nearest enabled Rigidbody2D on this object or
    // a parent, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    float friction() const { return sharedMaterial ? sharedMaterial->friction : PhysicsMaterial2D::kDefaultFriction; }
    float bounciness() const {
        return sharedMaterial ? sharedMaterial->bounciness : PhysicsMaterial2D::kDefaultBounciness;
    }

    // The collider's geometry in the frame of its body, in place of what `shapes` held, or
    // nothing when it cannot take part (its size is not positive): then why not, for the
    // console; otherwise empty.
    std::string ShapesIn(const ShapeFrame& frame, std::vector<Shape2D>& shapes) const;
    // The bytes of this collider that a step reads when it checks one asleep: its type's
    // whole object, which ends with the copy of its own fields the shapes were built from.
    virtual std::size_t checkedBytes() const = 0;

protected:
    // The type's own fields that its shapes are built from, against the copy kept when they
    // last were (see FieldsAsBuilt).
    virtual bool OwnFieldsAsBuilt() const = 0;
    virtual void KeepOwnFields() = 0;

    // Adds the geometry to `shapes` (empty on entry); on bad sizes says why in `problem`.
    virtual void BuildShapes(const ShapeFrame& frame, std::vector<Shape2D>& shapes, std::string& problem) const = 0;
    // Polygons that Box2D could not take are dropped; the problem names what is left.
    static void KeepUsable(std::vector<Shape2D>& shapes, std::string& problem, const char* what);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsScene2D;  // keeps scene_
    friend class ShapePass2D;     // checks and keeps the fields as built
    // Whether every field the physics built this collider's fixtures from is as it was then:
    // the physics checks a collider at rest on its own cache lines alone, each step.
    bool FieldsAsBuilt() const {
        return isTrigger == built_.trigger && offset == built_.offset && friction() == built_.friction &&
               bounciness() == built_.bounciness && OwnFieldsAsBuilt();
    }
    void KeepFieldsAsBuilt();

    PhysicsScene2D* scene_ = nullptr;  // the scene it takes part in: a membership test without a lookup
};

}  // namespace engine
