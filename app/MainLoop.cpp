#include "app/MainLoop.h"

#include <memory>
#include <string>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequest.h"

namespace {

// The engine's module the program cannot run without; nullptr, said in one line, when the
// program was built without it.
template <class Module>
Module* Require(const engine::Engine& engine, const char* name) {
    Module* module = engine.GetModule<Module>();
    if (module == nullptr) engine::Console::LogError(std::string("woolgame: built without the ") + name + " module");
    return module;
}

// One run of the game. It lives on the heap: in a browser the page's frames go on after
// RunGame has returned.
struct GameRun {
    explicit GameRun(const CommandLine& given, const engine::EngineOptions& engineOptions)
        : options(given), engine(engineOptions) {}

    // The end of the run: the last frame's screenshot, the engine's goodbye.
    void Finish() {
        // The screen still holds the last frame, its GUI pass included.
        const bool shotWritten = options.screenshot.empty() || render->SaveScreenshot(options.screenshot);
        engine.Shutdown();
        // The game itself never uses the network; this line lets a run show it.
        engine::Console::Log("woolgame: web requests made: " + std::to_string(engine::WebRequest::requestsMade()));
        engine::Console::Log("woolgame: stopped at frame " + std::to_string(engine::Time::frameCount()));
        status = shotWritten ? 0 : 1;
    }

    // One windowed frame: real time, or the fixed step of a recorded play (--dt).
    bool Frame(float realSeconds) {
        engine.Frame(options.fixedStep ? options.dt : realSeconds);
        if (engine::Application::quitRequested()) return false;
        return options.frames < 0 || engine::Time::frameCount() < options.frames;
    }

    CommandLine options;
    engine::Engine engine;
    engine::RenderSystem* render = nullptr;
    int status = 0;
};

}  // namespace

int RunGame(const CommandLine& options) {
    engine::EngineOptions engineOptions = options.engine;
    engineOptions.screenWidth = options.screenWidth;
    engineOptions.screenHeight = options.screenHeight;
    auto run = std::make_shared<GameRun>(options, engineOptions);
    const auto* window = Require<engine::Window>(run->engine, "window");
    run->render = Require<engine::RenderSystem>(run->engine, "rendering");
    if (window == nullptr || run->render == nullptr) return 1;
    if (!window->started()) return 1;  // the window module said why, in one line
    if (options.language) engine::Application::SetSystemLanguage(*options.language);
    if (!engine::SceneManager::LoadSceneNow(options.scene)) return 1;  // the loader said why, in one line
    if (!options.screenshot.empty() && !options.engine.headless) run->render->KeepShownScreen();
    if (options.engine.headless) {
        run->engine.RunFrames(options.frames >= 0 ? options.frames : 600, options.dt);
        run->Finish();
        return run->status;
    }
    engine::FrameLoop::Run([run](float seconds) { return run->Frame(seconds); }, [run] { run->Finish(); });
    return run->status;
}
