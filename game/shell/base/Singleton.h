// The game's managers are scene singletons: exactly one component of each kind in the scene,
// reached through its class's static `sInst` (an engine::Ref, so it reads as empty once the
// instance is destroyed). There is no lookup by name and no lazy creation.
#pragma once

#include <string>

#include "engine/core/ServiceResets.h"
#include "engine/scene/Object.h"
#include "game/shell/base/Global.h"

namespace game {

// At the creation of a manager, before anything else it does: a second instance is reported
// and then replaces the first, which lives on unreachable.
template <class T>
void RegisterSingleton(engine::Ref<T>& slot, T& self) {
    if (T* existing = slot.Get()) {
        Global::DebugLogError("Singleton fail. Instance already exists: " + existing->Description());
    }
    slot = &self;
}

// Forgets a manager's instance whenever the engine's services are reset (each test starts
// with none). In the manager's source file: const SingletonReset<ToolManager> reset("ToolManager");
template <class T>
struct SingletonReset {
    explicit SingletonReset(std::string name) : registrar(std::move(name), [] { T::sInst = nullptr; }) {}
    engine::ServiceResetRegistrar registrar;
};

}  // namespace game
