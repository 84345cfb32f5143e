/*
 * Builds scene nodes, keeps their active state, and finds or messages them. Each object caches
 * whether its whole parent chain is active and pushes that value into its components, so readers
 * need no walk upwards. Changes update these cached values first and only then tell the world,
 * which is left out for templates and while the life cycle is suspended.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/EngineParts.h"
#include "engine/core/Console.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

// transform_ must be set before Join, which copies it into the component, here the transform
// itself. The transform is thus the first entry of components_.
GameObject::GameObject(std::string name, ObjectStore* store) : name_(std::move(name)), store_(store) {
    auto transform = Component::Make<Transform>();
    transform_ = transform.get();
    Join(*transform);
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = *EngineParts::Current().world;
    GameObject* o = world.NewObject(std::move(name));
    if (parent) o->transform()->SetParent(parent, false);
    // Comes after parenting, so activation sees the final place in the tree. During a suspension,
    // activation is left to whoever suspended the life cycle.
    if (!world.lifecycleSuspended()) world.ActivateTree(*o);
    return o;
}

std::string GameObject::Description() const { return name_ + " (GameObject)"; }

bool GameObject::isTemplate() const { return store_ && !store_->live(); }

// Works from the top down, since each child reads its parent's cached flag. With A above B above C
// and B switched off itself, turning A off changes A, finds B already false and never reaches C.
void GameObject::RefreshActiveInHierarchy() {
    const GameObject* parent = ParentObject();
    const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // then nothing below changes either
    activeInHierarchy_ = active;
    for (const auto& component : components_) component->objectActive_ = active;
    for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

GameObject* GameObject::ParentObject() const {
    const Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the flag changes, to tell a real change from a stored one: under an inactive
    // parent, SetActive(true) sets activeSelf_, but both readings are false and the world is not
    // told.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool nowActive = activeInHierarchy();
    if (isTemplate() || wasActive == nowActive) return;
    World& world = *EngineParts::Current().world;
    if (world.lifecycleSuspended()) return;
    if (nowActive) {
        world.ActivateTree(*this);
    } else {
        world.DeactivateTree(*this);
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Console::LogError("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    layer_ = layer;
}

// The component's passes must be final by now: Detach tests the same bit to undo the count, so a
// later change would leave contactListeners_ wrong.
void GameObject::Join(Component& component) {
    component.gameObject_ = this;
    component.transform_ = transform_;
    component.objectActive_ = activeInHierarchy_;
    if (component.passes() & Component::kContactPass) ++contactListeners_;
}

std::unique_ptr<Component> GameObject::Detach(Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return nullptr;
    // Ownership moves out before the erase, which would otherwise destroy the component.
    std::unique_ptr<Component> detached = std::move(*it);
    components_.erase(it);
    if (detached->passes() & Component::kContactPass) --contactListeners_;
    return detached;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Join(*component);
    Component* c = component.get();
    // The component is listed before the world hears of it, so code run by ComponentAdded can
    // already find it on the object.
    components_.push_back(std::move(component));
    if (!isTemplate()) {
        World& world = *EngineParts::Current().world;
        if (!world.lifecycleSuspended()) world.ComponentAdded(*c);
    }
    return c;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Console::LogError("GameObject '" + name_ + "': component type '" + type.name + "' cannot be created");
        return nullptr;
    }
    return Attach(type.create());
}

bool GameObject::SendMessage(std::string_view operation, const OperationArg& arg, bool requireReceiver) {
    bool received = false;
    // Copy: an operation may add components.
    std::vector<Component*> targets;
    for (const auto& c : components_) targets.push_back(c.get());
    // An operation may also destroy a later target, so each life token is taken up front and
    // checked before its pointer is used.
    std::vector<std::shared_ptr<Object::Life>> lives;
    for (Component* c : targets) lives.push_back(c->LifeToken());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!lives[i]->alive) continue;
        // The call stands left of ||; the other way round, the first receiver would keep all later
        // components from being called.
        received = targets[i]->CallOperation(operation, arg) || received;
    }
    if (!received && requireReceiver) {
        Console::LogError("SendMessage " + std::string(operation) + " has no receiver on '" + name_ + "'");
    }
    return received;
}

void GameObject::BroadcastMessage(std::string_view operation, const OperationArg& arg) {
    std::vector<GameObject*> objects;
    VisitHierarchy(true, [&objects](const GameObject& o) {
        objects.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    for (GameObject* o : objects) o->SendMessage(operation, arg);
}

// Returning false from `visit` ends the whole walk, not just that branch. Skipping an inactive
// object skips its descendants too.
void GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // Depth first, pre-order, children in sibling order.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (!visit(*o)) return;
        const auto& children = o->transform_->children();
        // Pushed in reverse because the last one pushed is taken first: children A, B go on as B,
        // A, so A and everything below it come before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& world = *EngineParts::Current().world;
    const std::size_t slash = nameOrPath.find('/');
    // "Canvas/Panel/Button" looks for a root "Canvas" and asks its transform for "Panel/Button".
    // If that is missing or inactive, the next root of the same name is tried.
    if (slash != std::string_view::npos) {
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (GameObject* root : world.Roots()) {
            if (root->name() != rootName || !root->activeInHierarchy()) continue;
            if (Transform* t = root->transform()->Find(nameOrPath.substr(slash + 1))) {
                if (t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
        return nullptr;
    }
    // Without a slash, objects at any depth match, and the first in the world's list wins.
    for (const auto& o : world.objects()) {
        if (o->name() == nameOrPath && o->activeInHierarchy() && o->IsAlive()) return o.get();
    }
    return nullptr;
}

}  // namespace engine
