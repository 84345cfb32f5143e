// The engine instance: the world of objects, the clock, routines, scheduled invocations,
// resources, scenes, preferences, application settings and the modules. Static facades
// (Time, Resources, SceneManager, PlayerPrefs, Application, Screen) reach the current one.
//
// The engine publishes its state through EngineParts, which the static facades read.
//
// One frame, in order:
//   modules' BeginFrame (input) -> Start of new components -> fixed steps due (FixedUpdate,
//   then modules' FixedStep: physics and contacts) -> Start of components made during the
//   steps -> Update -> scheduled invocations and
//   routines -> modules' Animate -> LateUpdate -> modules' Render -> GUI (OnGUI) ->
//   end-of-frame routines -> modules' EndFrame -> destruction and scene loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/application/EngineOptions.h"
#include "engine/core/EngineParts.h"
#include "engine/application/ApplicationState.h"
#include "engine/time/Time.h"

namespace engine {

class World;
class RoutineScheduler;
class InvokeScheduler;
class ResourceCache;
class SceneState;
class PrefStore;


class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame that lasted `realDeltaSeconds` of real time.
    void Frame(float realDeltaSeconds);
    // Runs `count` frames of `deltaSeconds` each (tests and headless runs).
    void RunFrames(int count, float deltaSeconds);
    // Real seconds until the first scheduled invocation or waiting routine is due (0: a
    // routine waits for the next frame or a condition; infinity: nothing is scheduled). A
    // program whose picture is at rest can sleep that long unless input comes.
    double SecondsToNextTimer() const;

    // Application events from the platform.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    // Tells components the application is quitting and saves the preferences.
    void Shutdown();
    // Lets the modules drop what belongs to the scene about to go.
    void NotifySceneUnloading() { ForEachModule(&EngineModule::SceneUnloading); }

    const EngineOptions& options() const { return options_; }
    TimeState& time() { return time_; }
    World& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    ResourceCache& resources() { return *resources_; }
    SceneState& scenes() { return *scenes_; }
    PrefStore& prefs() { return *prefs_; }
    ApplicationState& application() { return application_; }

    template <class M> M* GetModule() const {
        for (const auto& m : modules_) {
            if (auto* found = dynamic_cast<M*>(m.get())) return found;
        }
        return nullptr;
    }

private:
    void FixedSteps();
    void ForEachModule(void (EngineModule::*phase)());

    EngineOptions options_;
    EngineParts parts_;
    const EngineParts* previousParts_ = nullptr;
    TimeState time_;
    ApplicationState application_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ResourceCache> resources_;
    std::unique_ptr<SceneState> scenes_;
    std::unique_ptr<PrefStore> prefs_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    Engine* previous_ = nullptr;
    bool shutDown_ = false;
};

}  // namespace engine
