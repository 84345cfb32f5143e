/*
 * Enters a component in the current engine's animation module while it is enabled and takes it out
 * again; without an engine or module, nothing happens.
 */
#include "engine/animation/AnimationComponent.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationModule.h"

namespace engine {

static AnimationModule* Module() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<AnimationModule>() : nullptr;
}

void AnimationComponent::OnEnable() {
    if (AnimationModule* module = Module()) module->Add(*this);
}

void AnimationComponent::OnDisable() {
    if (AnimationModule* module = Module()) module->Remove(*this);
}

}  // namespace engine
