/*
 * Holds what the 2D colliders share: finding their body, turning fields into shapes, and joining
 * or leaving the physics scene. ShapesIn has the derived type's BuildShapes fill the list, and
 * KeepUsable weeds out shapes Box2D could not take. KeepFieldsAsBuilt copies the fields that
 * FieldsAsBuilt later compares.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/Layout.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_COMPONENT(Collider2D) {
    d.Field("isTrigger", &Collider2D::isTrigger);
    d.Field("offset", &Collider2D::offset);
    d.Field("sharedMaterial", &Collider2D::sharedMaterial);
}

// A collider deleted while it takes part (its object deleted at once) leaves the scene too.
Collider2D::~Collider2D() {
    if (scene_) scene_->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        for (Rigidbody2D* body : t->gameObject()->GetComponents<Rigidbody2D>()) {
            // A disabled body is passed over and the search goes on, up to the parents.
            if (body->enabled()) return body;
        }
    }
    return nullptr;
}

std::string Collider2D::ShapesIn(const ShapeFrame& frame, std::vector<Shape2D>& shapes) const {
    std::string problem;
    shapes.clear();
    BuildShapes(frame, shapes, problem);
    // Shapes added before the problem was found are dropped, so a broken collider has none.
    if (!problem.empty()) shapes.clear();
    return problem;
}

void Collider2D::KeepFieldsAsBuilt() {
    ENGINE_ASSERT_LAYOUT(offsetof(Collider2D, built_) == kCacheLine &&
                             offsetof(Collider2D, scene_) + sizeof(scene_) <= 2 * kCacheLine,
                         "what the physics checks a collider at rest on lies in the line after the component's own");
    built_.trigger = isTrigger;
    built_.offset = offset;
    // The values are kept, not the material pointer, so an edit to a shared material shows as a
    // change.
    built_.friction = friction();
    built_.bounciness = bounciness();
    KeepOwnFields();
}

void Collider2D::KeepUsable(std::vector<Shape2D>& shapes, std::string& problem, const char* what) {
    std::erase_if(shapes, [](const Shape2D& s) { return !s.Usable(); });
    // Only an empty list is a problem: with one of three shapes dropped, the other two stand and
    // nothing is reported. A problem already set is kept.
    if (shapes.empty() && problem.empty()) problem = std::string(what) + " is too small after scaling";
}

void Collider2D::OnEnable() {
    if (PhysicsScene2D* scene = Physics2D::Scene()) scene->Add(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsScene2D* scene = Physics2D::Scene()) scene->Remove(*this);
}

}  // namespace engine
