// A node of the scene: a name, an active flag, a layer, a transform and components.
// Game objects are owned by the world (live objects) or by a template; create them with
// GameObject::Create, never with new.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/OperationArg.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;
class Transform;
class ObjectStore;
struct TypeInfo;

class GameObject final : public Object {
public:
    // A new, active object in the running world (at the root unless a parent is given).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Description() const override;

    Transform* transform() const { return transform_; }

    // The object's own flag, and whether it and all its parents are active (kept up to date
    // by SetActive and re-parenting, so reading it costs nothing).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Layer 0..31, for camera culling, ray casts and touch hits.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Kept when another scene loads.
    void DontDestroyOnLoad() { persistent_ = true; }
    bool survivesSceneLoad() const { return persistent_; }
    // Part of a loaded template rather than the running world: gets no life-cycle calls.
    bool isTemplate() const;
    ObjectStore* store() const { return store_; }

    // --- components ---
    template <class T> T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether a component of this object takes the physics step's contact calls.
    bool hearsContacts() const { return contactListeners_ > 0; }

    // Calls the operation on every component of this object that describes it. With
    // `requireReceiver`, a console line says when none did. Returns whether any did.
    bool SendMessage(std::string_view operation, const OperationArg& arg = {}, bool requireReceiver = false);
    // The same on this object and all its descendants.
    void BroadcastMessage(std::string_view operation, const OperationArg& arg = {});

    // The first live object with that name in the running world (active ones only), or a
    // slash path from a root ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class ObjectStore;
    friend class World;
    friend class Transform;
    GameObject(std::string name, ObjectStore* store);
    Component* Attach(std::unique_ptr<Component> component);
    // Makes the component this object's: it keeps the object, its transform and whether it is active.
    void Join(Component& component);
    // Takes the component off this object's list and hands it over; null if it is not there.
    std::unique_ptr<Component> Detach(Component& component);
    // Visits this object and its descendants depth first until `visit` returns false.
    void VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    GameObject* ParentObject() const;
    // Recomputes activeInHierarchy here and below after this flag or the parent changed.
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ of this object and of every parent
    bool persistent_ = false;
    int layer_ = 0;
    int contactListeners_ = 0;  // components whose type takes the contact calls
    Transform* transform_ = nullptr;
    ObjectStore* store_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/GameObject.inl"
