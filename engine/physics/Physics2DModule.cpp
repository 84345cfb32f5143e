/*
 * Steps the scene, has the tracker turn the touching pairs into events, and delivers each event to
 * the object of `a`, then to that of `b`. Callbacks run between events and can change the scene,
 * so Deliver checks the colliders again for each event, and Notify checks the object and its
 * components.
 */
#include "engine/physics/Physics2DModule.h"

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

ENGINE_MODULE(Physics2DModule, 200);

Physics2DModule::Physics2DModule(Engine& engine) : engine_(engine), scene_(Physics2D::kDefaultGravity) {}

void Physics2DModule::FixedStep() {
    for (const ContactEvent2D& event : tracker_.Update(scene_.Step(engine_.time().fixedDeltaTime))) Deliver(event);
}

using Kind = ContactEvent2D::Kind;

// Calls one side's components; the list is taken first, as a callback may add components.
void Physics2DModule::Notify(Collider2D& self, Collider2D& other, const ContactEvent2D& event) {
    GameObject& object = *self.gameObject();
    if (!object.activeInHierarchy() || !object.hearsContacts()) return;
    receivers_.clear();
    for (const auto& c : object.components()) receivers_.emplace_back(c.get());
    const bool collision = event.kind == Kind::CollisionEnter || event.kind == Kind::CollisionStay;
    // Built once per side; trigger callbacks take the other collider instead, so for them it stays
    // empty.
    const Collision2D seen = collision ? event.pair.SeenBy(self) : Collision2D{};
    for (const Ref<Component>& ref : receivers_) {
        Component* c = ref.Get();
        if (!c || !c->enabled()) continue;
        switch (event.kind) {
            case Kind::TriggerEnter: c->OnTriggerEnter2D(other); break;
            case Kind::TriggerStay: c->OnTriggerStay2D(other); break;
            case Kind::TriggerExit: c->OnTriggerExit2D(other); break;
            case Kind::CollisionEnter: c->OnCollisionEnter2D(seen); break;
            case Kind::CollisionStay: c->OnCollisionStay2D(seen); break;
        }
    }
}

void Physics2DModule::Deliver(const ContactEvent2D& event) {
    Collider2D* a = event.pair.a.GetEvenIfDestroying();
    Collider2D* b = event.pair.b.GetEvenIfDestroying();
    if (!a || !b) return;
    // Exits pass, because leaving the scene is itself a cause of them. If a callback for pair (3,
    // 7) disables 7, a later enter for (7, 9) is dropped and forgotten, so no exit follows it at
    // the next step.
    if (event.kind != Kind::TriggerExit && (!scene_.Contains(*a) || !scene_.Contains(*b))) {
        // A pair that never entered must not exit later; one that stayed exits next step.
        if (event.kind == Kind::TriggerEnter || event.kind == Kind::CollisionEnter) tracker_.Forget(event.pair);
        return;
    }
    Notify(*a, *b, event);
    Notify(*b, *a, event);
}

}  // namespace engine
