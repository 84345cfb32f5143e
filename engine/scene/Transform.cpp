/*
 * Holds local position, rotation and scale as the source values and works out world matrix,
 * rotation, scale and inverse only when they are read. Local setters and re-parenting end in
 * Moved, which marks this transform and its descendants stale and wakes sleeping components. A
 * later read climbs through Place or WorldToLocal, refreshing stale parents first. World-space
 * setters convert into the parent's space and then go through the local setters. Re-parenting also
 * tells the World when the object's active state flips.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <utility>

#include "engine/core/EngineParts.h"
#include "engine/core/Console.h"
#include "engine/core/Layout.h"
#include "engine/scene/World.h"

namespace engine {

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Console::LogError("Transform child out of bounds: " + std::to_string(index) + " on '" + name() + "'");
        return nullptr;
    }
    return children_[index];
}

// Siblings may share a name: for "A/B", if the first A has no B, the next A is tried.
Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto roots = gameObject()->store()->Roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is creation order
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the index counts the other siblings: with three children, 3
    // becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
    ++gameObject()->store()->hierarchyChanges_;
    Moved();
    gameObject()->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Console::LogError("Transform '" + name() + "': cannot become a child of its own descendant");
        return;
    }
    if (parent && parent->gameObject()->store() != gameObject()->store()) {
        Console::LogError("Transform '" + name() + "': parent belongs to another scene or template");
        return;
    }
    // Read before detaching, since the world values derive from the old parent.
    const bool wasActive = gameObject()->activeInHierarchy();
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        ++gameObject()->store()->hierarchyChanges_;
        // Needed when the transform was a root, as the detach then returned without marking.
        // Otherwise it stops early unless a placement was read in between.
        Moved();
        gameObject()->RefreshActiveInHierarchy();
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        // A parent axis scaled to zero gives 0 rather than infinity; world scale 6 under parent
        // scale 2 gives local 3.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }

    const bool nowActive = gameObject()->activeInHierarchy();
    // Only the states before and after the whole move are compared, so the detach in between
    // triggers no calls here.
    if (wasActive == nowActive || gameObject()->isTemplate()) return;
    World& world = *EngineParts::Current().world;
    if (world.lifecycleSuspended()) return;
    if (nowActive) {
        world.ActivateTree(*gameObject());
    } else {
        world.DeactivateTree(*gameObject());
    }
}

void Transform::Moved() {
    ENGINE_ASSERT_LAYOUT(offsetof(Transform, worldStale_) >= kCacheLine &&
                             offsetof(Transform, children_) + sizeof(Children) <= 2 * kCacheLine,
                         "what marking reads lies in the line after the component's own");
    // Both flags must be set to stop: each cache is refreshed by its own reads, so one can be
    // current while the other is stale.
    if (worldStale_ && inverseStale_) return;
    worldStale_ = inverseStale_ = true;
    ++moves_;
    if (sleeper_ || moreSleepers_) WakeSleepers();
    // A strand of children below children is marked one level at a time: each level is asked
    // for before the walk goes down into its first child.
    for (const Transform* child : children_) child->PrefetchMarks();
    for (Transform* child : children_) child->Moved();
}

void Transform::WakeSleepers() {
    // The slot is emptied before the call, so a sleeper registered during it is not wiped.
    if (Component* one = std::exchange(sleeper_, nullptr)) one->WakeUp();
    if (!std::exchange(moreSleepers_, false)) return;
    // Only the first sleeper is stored by pointer, so the others are reached by asking the whole
    // object.
    for (const auto& component : gameObject()->components()) component->WakeUp();
}

void Transform::Place() const {
    const Affine3 local = Affine3::FromTRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Recurses up to the nearest ancestor that is still current, which keeps a current
        // transform from having a stale parent.
        const Transform& p = parent_->Placed();
        localToWorld_ = p.localToWorld_ * local;
        worldRotation_ = p.worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(p.worldScale_, localScale_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

// A setter that writes what was there already keeps the world placements below it: code
// that sets the same pose every frame (a piece at rest) does not make them be worked out again.
template <class Value> void Transform::Assign(Value& field, Value value) {
    const bool same = value == field;
    field = value;
    if (!same) Moved();
}

void Transform::SetLocalPosition(Vector3 p) { Assign(localPosition_, p); }
// Normalized before the comparison, so passing a scaled copy of the same rotation need not count
// as a change.
void Transform::SetLocalRotation(Quaternion q) { Assign(localRotation_, q.Normalized()); }
void Transform::SetLocalScale(Vector3 s) { Assign(localScale_, s); }
void Transform::SetLocalEulerAngles(Vector3 deg) { Assign(localRotation_, Quaternion::Euler(deg)); }

void Transform::SetPosition(Vector3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

void Transform::SetRotation(Quaternion world) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world); }

const Affine3& Transform::WorldToLocal() const {
    if (inverseStale_) {
        // World is parent times local, so the inverse runs the other way round: the parent's
        // inverse applies first, then the local one.
        const Affine3 local = Affine3::InverseTRS(localPosition_, localRotation_, localScale_);
        if (!worldToLocal_) worldToLocal_ = std::make_unique<Affine3>();
        *worldToLocal_ = parent_ ? local * parent_->WorldToLocal() : local;
        inverseStale_ = false;
    }
    return *worldToLocal_;
}

}  // namespace engine
