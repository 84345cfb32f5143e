// The engine module that runs 2D physics at every fixed step, after the components'
// FixedUpdate: it steps the physics scene, turns the touching pairs into enter, stay and
// exit events, and calls the trigger and collision callbacks on the components of both
// objects, pair by pair in id order (the object of the lower collider id first).
//
// A callback may switch colliders off; later events of the same step that involve a
// collider no longer in the scene are dropped (an exit still reaches the other side at the
// next step). Only enabled components on active objects are called.
#pragma once

#include "engine/core/EngineModule.h"
#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/PhysicsScene2D.h"

namespace engine {

class Physics2DModule final : public EngineModule {
public:
    explicit Physics2DModule(Engine& engine);

    void FixedStep() override;
    PhysicsScene2D& scene() { return scene_; }

private:
    void Deliver(const ContactEvent2D& event);
    void Notify(Collider2D& self, Collider2D& other, const ContactEvent2D& event);

    Engine& engine_;
    PhysicsScene2D scene_;
    ContactTracker2D tracker_;
    // The components one side's callbacks go to, kept between calls so that delivering
    // thousands of events does not allocate for each (callbacks never deliver contacts).
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
