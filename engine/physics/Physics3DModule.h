// The 3D colliders of one engine, for ray casts, kept in the order they were made (by
// instance id), so that ties between equal hits resolve the same way every run.
#pragma once

#include <map>

#include "engine/core/EngineModule.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {

class Physics3DModule final : public EngineModule {
public:
    explicit Physics3DModule(Engine&) {}

    void Add(Collider& collider) { colliders_[collider.GetInstanceID()] = &collider; }
    void Remove(Collider& collider) { colliders_.erase(collider.GetInstanceID()); }
    const std::map<int, Ref<Collider>>& colliders() const { return colliders_; }

private:
    std::map<int, Ref<Collider>> colliders_;
};

}  // namespace engine
