// The running engine's parts, for the static facades and the object model below the engine
// (Application, Time, PlayerPrefs, Resources, routines, LaunchOptions, the scene's objects and
// scene loads): each reaches the state it serves here, without seeing the engine or its modules. The engine publishes its parts when it is
// made and puts the previous engine's back when it goes, so engines may nest (tests).
//
// Asking for the parts while no engine runs is a programming error: Current() says so on
// the console and stops the program, as Engine::Current() does.
#pragma once

#include <functional>

namespace engine {

struct ApplicationState;
struct EngineOptions;
struct TimeState;
class PrefStore;
class ResourceCache;
class RoutineScheduler;
class InvokeScheduler;
class World;
class SceneState;

struct EngineParts {
    const EngineOptions* options = nullptr;
    ApplicationState* application = nullptr;
    TimeState* time = nullptr;
    PrefStore* prefs = nullptr;
    ResourceCache* resources = nullptr;
    RoutineScheduler* routines = nullptr;
    InvokeScheduler* invokes = nullptr;
    World* world = nullptr;
    SceneState* scenes = nullptr;
    // Lets the modules drop what belongs to the scene about to go.
    std::function<void()> sceneUnloading;

    static const EngineParts& Current();
    // nullptr while no engine runs.
    static const EngineParts* Find();
    // Makes `parts` the current ones (nullptr: none) and returns the ones they replace.
    static const EngineParts* Publish(const EngineParts* parts);
};

}  // namespace engine
