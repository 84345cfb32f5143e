// Placement of a game object: local position, rotation and scale under an ordered list of
// children. World values are derived through the parents; setting them solves back to local.
// The world placement is kept until this transform or a parent changes (every setter and
// re-parenting marks it and its descendants stale), so reading it costs a walk up the parents
// only once after a change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/Prefetch.h"
#include "engine/math/Affine3.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // Re-parents. With `worldPositionStays` the world placement is kept by changing the local
    // values; otherwise the local values are kept. A null parent moves the object to the root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    using Children = std::vector<Transform*, PoolAllocator<Transform*>>;
    const Children& children() const { return children_; }
    // A descendant by name or slash path ("Panel/Button"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg);

    Vector3 position() const { return Placed().localToWorld_.shift; }
    void SetPosition(Vector3 world);
    Quaternion rotation() const { return Placed().worldRotation_; }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    // The world scale as far as a vector can hold it (exact without rotated, skewed parents).
    Vector3 lossyScale() const { return Placed().worldScale_; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }

    Vector3 TransformPoint(Vector3 local) const { return Placed().localToWorld_.Point(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Point(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // Counts the changes that reached this world placement. Once the placement has been read,
    // it cannot change without the count going up, so a reader that keeps the count beside
    // what it read knows it is still current while the count is the same.
    std::uint64_t moves() const { return moves_; }
    // Asks memory for what reading or changing the world placement touches, for a pass that
    // reaches this transform shortly.
    void Prefetch() const { engine::Prefetch(&worldStale_, &worldToLocal_); }

    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    Vector3 forward() const { return rotation() * Vector3::Forward(); }

private:
    friend class GameObject;
    friend class World;
    friend class ObjectStore;
    void DetachFromParent();
    // The local values or the parent changed: this world placement and those below are stale.
    void Moved();
    void WakeSleepers();
    // Asks memory for what marking reads.
    void PrefetchMarks() const { engine::Prefetch(&worldStale_, &children_ + 1); }
    // Sets one local value, marking the placements stale only when it changed.
    template <class Value> void Assign(Value& field, Value value);
    // This transform with its world placement brought up to date.
    const Transform& Placed() const {
        if (worldStale_) Place();
        return *this;
    }
    void Place() const;
    // From world space into this transform's own space, brought up to date.
    const Affine3& WorldToLocal() const;

    // The world placement below is as of the last read. A stale transform has only stale
    // descendants (each flag on its own), so marking stops where it finds one already stale.
    // What marking reads lies in the line after the component's own, up to the children:
    // a hidden piece below a moving one is marked and read no further. Everything up
    // to the inverse placement is read or written whenever the placement is (see Prefetch).
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    // A component of this object that sleeps until the placement changes, and whether others
    // do too (then the object's components are all asked): a piece in a chain has one.
    bool moreSleepers_ = false;
    std::uint64_t moves_ = 0;
    Component* sleeper_ = nullptr;
    Children children_;  // in the object pool, beside the transforms
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;

    mutable Affine3 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_{1, 1, 1};
    // Made on first use, since few transforms are asked for it; so a transform takes four
    // cache lines, and the pool's slots keep each on its own four.
    mutable std::unique_ptr<Affine3> worldToLocal_;
};
static_assert(sizeof(Transform) <= 4 * kCacheLine, "a transform takes four cache lines");

}  // namespace engine
