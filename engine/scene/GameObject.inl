// Template members of GameObject: they need Component complete.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(Attach(Component::Make<T>()));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) found.push_back(t);
    }
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&found](const GameObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&found](const GameObject& o) {
        for (T* t : o.GetComponents<T>()) found.push_back(t);
        return true;
    });
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
