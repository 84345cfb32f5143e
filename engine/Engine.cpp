/*
 * Builds and tears down the whole engine and drives its frame. The constructor fills in the
 * application settings and folders first, then makes the schedulers, world and stores, publishes
 * pointers to them, and makes the modules last, since these may look the rest up. Frame advances
 * the clock once and then passes control through modules, components, invocations and routines in
 * a fixed order, all reading the same TimeState. Engines can nest: each remembers the one current
 * before it and puts it back on destruction, so they must be destroyed in reverse order of
 * creation.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/device/Locale.h"
#include "engine/scene/Component.h"
#include "engine/math/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/ResourceCache.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

Engine* gCurrent = nullptr;

// A variable that is set but empty counts as unset, so the fallback applies in both cases.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

std::string HomeDir() { return EnvOr("HOME", "/tmp"); }

// The folder holding resources/, streaming/ and scenes/: given, or from the environment, or
// the build's runtime folder beside the program, or once installed share/games/<data
// folder> beside the program's own folder (/usr/games/woolgame reads /usr/share/games/woolgame).
std::string FindRuntimeDir(const std::string& given, const std::string& folderName) {
    if (!given.empty()) return given;
    const std::string fromEnv = EnvOr("WOOL_RUNTIME_DIR", "");
    if (!fromEnv.empty()) return fromEnv;
    // The error_code overloads keep a failed lookup from throwing. If the link can't be read, exe
    // is empty and the candidates become relative to the working directory.
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& candidate :
         {exe / "runtime", exe.parent_path() / "runtime", exe.parent_path() / "share" / "games" / folderName}) {
        if (fs::is_directory(candidate, error)) return candidate.string();
    }
    // Nothing was found, so this path may not exist; callers get a path rather than an error.
    return (exe / "runtime").string();
}

// The preference file lives beside the data folder, not in it, so that wiping the saved
// files (which empties the data folder) leaves the preferences alone.
void SetUpFolders(const EngineOptions& options, ApplicationState& app) {
    // A given dataDir holds data, cache and preferences together, and the XDG variables and HOME
    // are then not consulted.
    if (!options.dataDir.empty()) {
        app.persistentDataPath = (fs::path(options.dataDir) / "data").string();
        app.temporaryCachePath = (fs::path(options.dataDir) / "cache").string();
        app.preferencesFile = (fs::path(options.dataDir) / "prefs.json").string();
    } else {
        const std::string& folder = options.product.folderName;
        app.persistentDataPath = (fs::path(EnvOr("XDG_DATA_HOME", HomeDir() + "/.local/share")) / folder).string();
        app.temporaryCachePath = (fs::path(EnvOr("XDG_CACHE_HOME", HomeDir() + "/.cache")) / folder).string();
        app.preferencesFile =
            (fs::path(EnvOr("XDG_CONFIG_HOME", HomeDir() + "/.config")) / folder / "prefs.json").string();
    }
    std::error_code error;
    fs::create_directories(app.persistentDataPath, error);
    if (error) Console::LogError("Application: cannot create " + app.persistentDataPath + ": " + error.message());
    fs::create_directories(app.temporaryCachePath, error);
}

std::string SystemLocale() {
    const Locale locale = Locale::FromEnvironment();
    return locale.language.empty() ? "en" : locale.language + "_" + locale.country;
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    previous_ = gCurrent;
    gCurrent = this;
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    application_.platform = options_.platform;
    application_.isEditor = options_.platform == Platform::Editor;
    application_.headless = options_.headless;
    // Before the modules are made, so that the window opens at this size.
    if (options_.screenWidth > 0 && options_.screenHeight > 0) {
        application_.screenWidth = options_.screenWidth;
        application_.screenHeight = options_.screenHeight;
    }
    application_.runtimePath = FindRuntimeDir(options_.runtimeDir, options_.product.folderName);
    application_.productName = options_.product.name;
    application_.version = options_.product.version;
    application_.systemLanguage = Application::LanguageFromLocale(SystemLocale());
#ifndef NDEBUG
    application_.debugBuild = true;
#endif
    SetUpFolders(options_, application_);
    // Seeding comes before any module or component exists, so random draws made while they are
    // built also follow from the seed.
    Random::Seed(options_.seed);

    routines_ = std::make_unique<RoutineScheduler>(time_);
    invokes_ = std::make_unique<InvokeScheduler>(time_);
    world_ = std::make_unique<World>(*routines_);
    resources_ = std::make_unique<ResourceCache>();
    scenes_ = std::make_unique<SceneState>();
    // Takes the path that SetUpFolders stored, so it has to come after that call.
    prefs_ = std::make_unique<PrefStore>(application_.preferencesFile);
    // The pointers stay valid because parts_ and everything it points to belong to this engine.
    // The struct must be filled and published before the factories below run.
    parts_ = {&options_,       &application_, &time_,         prefs_.get(), resources_.get(),
              routines_.get(), invokes_.get(), world_.get(), scenes_.get(), [this] { NotifySceneUnloading(); }};
    previousParts_ = EngineParts::Publish(&parts_);
    for (const EngineModuleFactory& factory : EngineModuleRegistry::All()) modules_.push_back(factory.create(*this));
}

Engine::~Engine() {
    // Components go first (their OnDestroy may still use modules and resources).
    world_.reset();
    resources_.reset();
    // The schedulers are only emptied here; the objects themselves last until the members are
    // destroyed, after the modules have gone.
    invokes_->Clear();
    routines_->Clear();
    modules_.clear();
    EngineParts::Publish(previousParts_);
    gCurrent = previous_;
}

// Never returns without an engine: it logs and aborts. Callers that may run without one should ask
// HasCurrent first.
Engine& Engine::Current() {
    if (!gCurrent) {
        Console::LogError("Engine: used before an engine was made");
        std::abort();
    }
    return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

// Modules run one after another in registry order, the same order for every phase.
void Engine::ForEachModule(void (EngineModule::*phase)()) {
    for (const auto& m : modules_) (m.get()->*phase)();
}

void Engine::FixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s into the next
    // frame. The step limit bounds the work of one slow frame.
    while (time_.fixedAccumulator >= time_.fixedDeltaTime && steps < time_.maximumFixedSteps) {
        time_.inFixedStep = true;
        time_.fixedTime += time_.fixedDeltaTime;
        world_->RunFixedUpdates();
        ForEachModule(&EngineModule::FixedStep);
        time_.inFixedStep = false;
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        ++steps;
    }
    // A frame too slow to catch up drops the rest instead of snowballing.
    time_.fixedAccumulator = std::min<double>(time_.fixedAccumulator, time_.fixedDeltaTime);
}

void Engine::Frame(float realDeltaSeconds) {
    const float unscaled = std::max(0.0f, realDeltaSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    // The cap applies before the scale, and only to scaled time. With a maximum of 0.1 and a scale
    // of 0.5, a 2 s frame adds 0.05 to time but 2 to unscaledTime.
    time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    ForEachModule(&EngineModule::BeginFrame);
    world_->RunStarts();
    FixedSteps();
    world_->RunStarts();
    world_->RunUpdates();
    invokes_->RunDue();
    routines_->ResumeAfterUpdate();
    ForEachModule(&EngineModule::Animate);
    world_->RunLateUpdates();
    ForEachModule(&EngineModule::Render);
    ForEachModule(&EngineModule::BeginGUI);
    world_->RunGUI();
    ForEachModule(&EngineModule::EndGUI);
    routines_->ResumeEndOfFrame();
    ForEachModule(&EngineModule::EndFrame);
    world_->FlushDestroyed(time_.time);
    scenes_->ProcessPending();
}

double Engine::SecondsToNextTimer() const {
    const double scale = time_.timeScale;
    // Invocations are due in scaled time, so the wait is divided by the scale: due at 12, now 10,
    // scale 0.5 gives 4 real seconds. At scale 0 that moment never comes, hence infinity. Overdue
    // ones give 0 through the max below.
    const double invoke = scale > 0.0 ? (invokes_->NextDue() - time_.time) / scale : INFINITY;
    return std::max(0.0, std::min(invoke, routines_->SecondsToNextWake(scale)));
}

void Engine::RunFrames(int count, float deltaSeconds) {
    // The quit flag is tested before each frame, so a frame that requests quitting still runs to
    // its end.
    for (int i = 0; i < count && !application_.quitRequested; ++i) Frame(deltaSeconds);
}

void Engine::SendFocus(bool hasFocus) {
    // Stored before the callbacks, so that components asking for the focus state already see the
    // new value.
    application_.hasFocus = hasFocus;
    world_->ForEachActive([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SendPause(bool paused) {
    world_->ForEachActive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the callbacks, so a component calling Shutdown from OnApplicationQuit returns at
    // once instead of recursing.
    shutDown_ = true;
    world_->ForEachActive([](Component& c) { c.OnApplicationQuit(); });
    // Saved after the callbacks, so that preferences changed in OnApplicationQuit are included.
    prefs_->Save();
}

}  // namespace engine
