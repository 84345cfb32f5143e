/*
 * Creates game objects into an owning list and takes them out again when they are to be deleted.
 * Roots are not recorded separately: they are found by walking the list for objects without a
 * parent. Single and bulk deletion add the entries they looked past to one running count, while
 * emptying the whole store does not.
 */
#include "engine/scene/ObjectStore.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

ObjectStore::~ObjectStore() { DeleteAll(); }

GameObject* ObjectStore::NewObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), this)));
    return objects_.back().get();
}

std::vector<GameObject*> ObjectStore::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->transform()->parent()) roots.push_back(o.get());
    }
    return roots;
}

void ObjectStore::Delete(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& o) { return o.get() == object; });
    scanned_ += static_cast<std::size_t>(it - objects_.begin());
    if (it == objects_.end()) return;
    // Taken out of the list first, so that whatever the object's destructor runs finds a list
    // without a half-destroyed entry.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    objects_.erase(it);
    doomed.reset();
}

void ObjectStore::DeleteWhere(const std::function<bool(GameObject*)>& pick) {
    std::vector<std::unique_ptr<GameObject>> doomed;
    scanned_ += objects_.size();
    // Stable, so the survivors stay in creation order.
    auto keep = std::stable_partition(objects_.begin(), objects_.end(), [&pick](const auto& o) { return !pick(o.get()); });
    for (auto it = keep; it != objects_.end(); ++it) doomed.push_back(std::move(*it));
    objects_.erase(keep, objects_.end());
    doomed.clear();
}

void ObjectStore::DeleteAll() {
    // Children point at parents and back: unhook everything before deleting.
    auto doomed = std::move(objects_);
    objects_.clear();
    for (auto& o : doomed) {
        o->transform()->parent_ = nullptr;
        o->transform()->children_.clear();
    }
    doomed.clear();
}

}  // namespace engine
