/*
 * Gives each object its identity, its shared life token and its pooled memory, and passes
 * destruction requests to the world. Destroy hands over a delay with the current game time, while
 * DestroyImmediate has the object destroyed during the call. Both accept null and do nothing for
 * it.
 */
#include "engine/scene/Object.h"

#include "engine/core/EngineParts.h"
#include "engine/core/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

static int NextInstanceId() {
    static int next = 0;
    return ++next;
}

Object::Object() : life_(std::make_shared<Life>()), instanceId_(NextInstanceId()) {}

// The token is shared, so it outlives the object, and a Ref can read this flag after the memory is
// gone.
Object::~Object() { life_->alive = false; }

void* Object::operator new(std::size_t bytes) { return ObjectPool::New(bytes); }

void Object::operator delete(void* memory, std::size_t bytes) noexcept { ObjectPool::Delete(memory, bytes); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World& world = *EngineParts::Current().world;
    const double now = EngineParts::Current().time->time;
    // The world takes game objects and components through separate overloads, so the dynamic type
    // picks one.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->isTemplate()) {
            return;  // templates are released by unloading them, not destroyed
        }
        world.RequestDestroy(*go, delaySeconds, now);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        world.RequestDestroy(*c, delaySeconds, now);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    World& world = *EngineParts::Current().world;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        world.DestroyNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        world.DestroyNow(*c);
    }
}

}  // namespace engine
