// A subsystem that joins the frame loop at fixed points: input, physics, animation,
// rendering, the immediate-mode GUI, audio. Modules register a factory once (see
// ENGINE_MODULE); every Engine makes one of each, in order of their rank.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Start of the frame, before anything ticks: read input, poll devices and requests.
    virtual void BeginFrame() {}
    // Each fixed step, after the components' FixedUpdate: physics and its callbacks.
    virtual void FixedStep() {}
    // After Update and the routines: animation clips, tweens.
    virtual void Animate() {}
    // After LateUpdate: draw the cameras.
    virtual void Render() {}
    // Around the components' OnGUI calls.
    virtual void BeginGUI() {}
    virtual void EndGUI() {}
    // After the end-of-frame routines: present, mix audio.
    virtual void EndFrame() {}
    // Before the objects of the old scene go.
    virtual void SceneUnloading() {}
};

struct EngineModuleFactory {
    int rank;  // lower runs first in every phase
    std::string name;
    std::function<std::unique_ptr<EngineModule>(Engine&)> create;
};

class EngineModuleRegistry {
public:
    static void Register(EngineModuleFactory factory);
    static const std::vector<EngineModuleFactory>& All();
};

template <class M>
struct EngineModuleRegistrar {
    EngineModuleRegistrar(int rank, const char* name) {
        EngineModuleRegistry::Register({rank, name, [](Engine& e) { return std::make_unique<M>(e); }});
    }
};

}  // namespace engine

// In the module's source file: ENGINE_MODULE(Renderer, 500);
#define ENGINE_MODULE(Type, rank) \
    static const ::engine::EngineModuleRegistrar<Type> moduleRegistrar_##Type(rank, #Type)
