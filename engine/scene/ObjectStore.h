// Owns a set of game objects: the running world's, or one template's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class ObjectStore {
public:
    explicit ObjectStore(bool live) : live_(live) {}
    virtual ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // Live stores run the life cycle of their objects' components; templates do not.
    bool live() const { return live_; }
    // A new object with a transform, at the root.
    GameObject* NewObject(std::string name);
    // Every object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> Roots() const;
    // Deletes the object (not its children: the caller deletes the whole subtree).
    void Delete(GameObject* object);
    void DeleteAll();
    // Deletes every object the predicate picks, in one pass.
    void DeleteWhere(const std::function<bool(GameObject*)>& pick);
    // Objects looked at by deletions so far: what tearing objects down has cost.
    std::size_t objectsScanned() const { return scanned_; }
    // Re-parentings among the objects so far, so that what depends on the hierarchy can tell
    // whether it changed.
    std::uint64_t hierarchyChanges() const { return hierarchyChanges_; }

private:
    friend class Transform;
    bool live_;
    std::uint64_t hierarchyChanges_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t scanned_ = 0;
};

}  // namespace engine
