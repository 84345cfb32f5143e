#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequest.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"

namespace {

// The engine's module the program cannot run without; nullptr, said in one line, when the
// program was built without it.
template <class Module>
Module* Require(const engine::Engine& engine, const char* name) {
    Module* module = engine.GetModule<Module>();
    if (module == nullptr) engine::Console::LogError(std::string("woolgame: built without the ").append(name).append(" module"));
    return module;
}

// The longest sleep of a page at rest (seconds): what the engine cannot foresee (a sound's
// end, a web answer, the library's delayed calls) is noticed within this time.
constexpr double kRestWaitSeconds = 0.1;

// One run of the game. It lives on the heap: in a browser the page's frames go on after
// RunGame has returned.
struct GameRun {
    GameRun(const CommandLine& given, const engine::EngineOptions& engineOptions)
        : options(given), engine(engineOptions) {}

    // The end of the run: the last frame's screenshot, the engine's goodbye.
    void Finish() {
        // The screen still holds the last frame, its GUI pass included.
        const bool shotWritten = options.screenshot.empty() || render->SaveScreenshot(options.screenshot);
        const lib::DevPanelComponent* panel = lib::DevPanel::initialised ? lib::DevPanel::component() : nullptr;
        const bool panelShown = panel && panel->visible;
        engine.Shutdown();
        // The game itself never uses the network, and in the player's build no gesture opens the
        // developer panel; these lines let a run show both.
        engine::Console::Log("woolgame: web requests made: " + std::to_string(engine::WebRequest::requestsMade()));
        engine::Console::Log(std::string("woolgame: developer panel shown at the end: ") + (panelShown ? "yes" : "no"));
        status = shotWritten ? 0 : 1;
    }

    // One windowed frame: real time, or the fixed step of a recorded play (--dt).
    bool Frame(float realSeconds) {
        engine.Frame(options.fixedStep ? options.dt : realSeconds);
        if (!render->frameShown() && engine::FrameLoop::MayRest()) {
            // Nothing on the page changed: sleep until input or the next timer.
            const auto sleep = std::chrono::steady_clock::now();
            window->WaitForEvent(std::min(engine.SecondsToNextTimer(), kRestWaitSeconds));
            engine.time().restedTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - sleep).count();
        }
        if (engine::Application::quitRequested()) return false;
        return options.frames < 0 || engine::Time::frameCount() < options.frames;
    }

    CommandLine options;
    engine::Engine engine;
    const engine::Window* window = nullptr;
    engine::RenderSystem* render = nullptr;
    int status = 0;
};

// Frame n ends no earlier than n steps after the start, so the run gives what answers from
// outside the process (a server, another program) the real time its frames stand for, however
// fast the machine runs them.
void RunPaced(engine::Engine& engine, int frames, float dt) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        engine.RunFrames(1, dt);
        std::this_thread::sleep_until(start + std::chrono::duration<double>(static_cast<double>(frame) * dt));
    }
}

}  // namespace

int RunGame(const CommandLine& options) {
    engine::EngineOptions engineOptions = options.engine;
    engineOptions.screenWidth = options.screenWidth;
    engineOptions.screenHeight = options.screenHeight;
    engine::RenderDevice::ChoosePath(options.renderPath);
    auto run = std::make_shared<GameRun>(options, engineOptions);
    run->window = Require<engine::Window>(run->engine, "window");
    run->render = Require<engine::RenderSystem>(run->engine, "rendering");
    if (run->window == nullptr || run->render == nullptr) return 1;
    if (!run->window->started()) return 1;  // the window module said why, in one line
    if (options.language) engine::Application::SetSystemLanguage(*options.language);
    if (!engine::SceneManager::LoadSceneNow(options.scene)) return 1;  // the loader said why, in one line
    if (!options.screenshot.empty() && !options.engine.headless) run->render->KeepShownScreen();
    if (options.engine.headless) {
        const int frames = options.frames >= 0 ? options.frames : 600;
        if (options.paced) {
            RunPaced(run->engine, frames, options.dt);
        } else {
            run->engine.RunFrames(frames, options.dt);
        }
        // The run ends once its last frame is drawn, not merely handed to the rasteriser.
        run->render->WaitUntilDrawn();
        run->Finish();
        return run->status;
    }
    engine::FrameLoop::Run([run](float seconds) { return run->Frame(seconds); }, [run] { run->Finish(); });
    return run->status;
}
