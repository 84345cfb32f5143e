// A component for physics tests that writes every trigger and collision callback it gets
// into a shared log, as "Receiver event Other" lines tagged with the physics step.
#pragma once

#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace wooltest {

class ContactRecorder : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<engine::Collision2D> collisions;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Write("stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Write("exit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        collisions.push_back(c);
        Write("hit", *c.collider);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        collisions.push_back(c);
        Write("touch", *c.collider);
    }

private:
    void Write(const char* event, engine::Collider2D& other) {
        const long step = std::lround(engine::Engine::Current().time().fixedTime / engine::Engine::Current().time().fixedDeltaTime);
        log->push_back(std::to_string(step) + " " + gameObject()->name() + " " + event + " " + other.gameObject()->name());
    }
};

// An object at (x, y) carrying a collider of type C and a recorder writing into `log`.
template <class C>
C* MakeCollider(const std::string& name, float x, float y, std::vector<std::string>& log, bool trigger = true) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform()->SetPosition({x, y, 0});
    C* collider = o->AddComponent<C>();
    collider->isTrigger = trigger;
    o->AddComponent<ContactRecorder>()->log = &log;
    return collider;
}

// Gives the collider's object a kinematic rigid body, as the tool's contact area has: trigger
// contacts need a rigid body on at least one side.
template <class C>
C* Kinematic(C* collider) {
    collider->gameObject()->template AddComponent<engine::Rigidbody2D>()->isKinematic = true;
    return collider;
}

}  // namespace wooltest
