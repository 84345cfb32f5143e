// Copies of objects: a template or any live object, with its children and the described
// fields of its components. References inside the copied tree point into the copy;
// references outside it stay as they are.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class ObjectStore;

// A copy in the running world. With a parent, `worldPositionStays` keeps the original's
// world placement; otherwise its local values are used under the parent.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// The same, telling which copy stands for each original object and component.
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays, ObjectRemap& remap);

// Copies a component's object, returning the copied component.
template <class T> T* Instantiate(const T& component, Transform* parent = nullptr) {
    ObjectRemap remap;
    if (!Instantiate(*component.gameObject(), parent, false, remap)) return nullptr;
    auto it = remap.find(&component);
    return it == remap.end() ? nullptr : static_cast<T*>(it->second);
}

namespace detail {
// Copies into any store without running the life cycle (scene loading uses it for
// template instances); fills `remap` with every copied object and component.
GameObject* CloneTree(const GameObject& original, ObjectStore& store, bool appendCloneSuffix, ObjectRemap& remap);
}  // namespace detail

}  // namespace engine
