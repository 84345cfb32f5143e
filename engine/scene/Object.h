// The base of everything that lives in a scene or a template: game objects and components.
// An object can be destroyed at any time; Ref<T> is the reference that notices.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/ObjectLife.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    // Objects come from the object pool (see ObjectPool).
    static void* operator new(std::size_t bytes);
    static void operator delete(void* memory, std::size_t bytes) noexcept;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // False once Destroy was asked for (the object itself goes at the end of the frame).
    bool IsAlive() const { return !destroyRequested_; }
    // "name (Type)", for log lines.
    virtual std::string Description() const = 0;

    // Destroys a game object (with its children) or a component at the end of this frame,
    // or after `delaySeconds` of game time.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys at once. Not for use while the engine ticks the object.
    static void DestroyImmediate(Object* object);

    using Life = ObjectLife;
    const std::shared_ptr<Life>& LifeToken() const { return life_; }

private:
    std::shared_ptr<Life> life_;
    int instanceId_;

protected:
    friend class World;
    // Last, so that a component's first flags fill the rest of its word.
    bool destroyRequested_ = false;
};

// A reference to an object that reads as empty once the object is gone or being destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: empty reference
    Ref(T* object) : ptr_(object), life_(object ? object->LifeToken() : nullptr) {}  // NOLINT

    T* Get() const { return (ptr_ && life_->alive && ptr_->IsAlive()) ? ptr_ : nullptr; }
    // The raw pointer even while the object's destruction is pending (until it is deleted).
    T* GetEvenIfDestroying() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }  // NOLINT: reads, tests and compares like a pointer

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Object::Life> life_;
};

}  // namespace engine
