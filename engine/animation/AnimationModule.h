// The engine module that advances every playing Animator and Animation in the frame's
// Animate phase (after Update and the routines, before LateUpdate), by the game time, in
// the order the components were made.
#pragma once

#include <map>

#include "engine/core/EngineModule.h"
#include "engine/animation/AnimationComponent.h"
#include "engine/scene/Object.h"

namespace engine {

class AnimationModule final : public EngineModule {
public:
    explicit AnimationModule(Engine& engine) : engine_(engine) {}

    void Animate() override;
    void Add(AnimationComponent& component) { players_[component.GetInstanceID()] = &component; }
    void Remove(AnimationComponent& component) { players_.erase(component.GetInstanceID()); }

private:
    Engine& engine_;
    std::map<int, Ref<AnimationComponent>> players_;
};

}  // namespace engine
