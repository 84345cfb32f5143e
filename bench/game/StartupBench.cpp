// Start-up to the first drawn title page, headless at 540 x 960: a new engine (display,
// renderer, audio clock, modules), the game's scene loaded (every page's set-up in its first
// frame, then the game start), frames run until the title page is in front, and that frame's
// drawing waited for by reading one pixel back. Three figures an iteration, interleaved:
//   title_ms   the whole start-up to the drawn title page;
//   scene_ms   of which: loading the scene file and building its objects (sounds decoded);
//   first_ms   of which: the first frame, every page up for its set-up, drawn;
//   engine_ms  the reference: a new engine and two drawn frames of an empty scene, i.e. the
//              same run without the game's scene, its pictures, fonts and sounds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/flow/NavigationManager.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Width = 540, Height = 960;
constexpr int MaxFrames = 10;  // the title page comes up on the second frame

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<engine::Engine> NewEngine() {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "woolgame-bench-startup").string();
    auto engine = std::make_unique<engine::Engine>(options);
    engine::Screen::SetSize(Width, Height);
    return engine;
}

void WaitForDrawing() {
    engine::Texture pixel(1, 1);
    pixel.ReadPixels({0, 0, 1, 1}, 0, 0);
    benchmark::DoNotOptimize(pixel.GetPixel32(0, 0));
}

void StartupToTitle(benchmark::State& state) {
    double titleMs = 0.0, sceneMs = 0.0, firstMs = 0.0, engineMs = 0.0;
    int frames = 0, iterations = 0;
    for (auto _ : state) {
        {
            const auto start = Clock::now();
            auto engine = NewEngine();
            const auto sceneStart = Clock::now();
            if (!engine::SceneManager::LoadSceneNow("woolgame")) state.SkipWithError("the game's scene did not load");
            sceneMs += Since(sceneStart);
            int frame = 0;
            while (game::NavigationManager::CurrentPage() != game::EP_TITLE && frame < MaxFrames) {
                const auto frameStart = Clock::now();
                engine->RunFrames(1, FrameSeconds);
                if (frame == 0) {
                    WaitForDrawing();
                    firstMs += Since(frameStart);
                }
                ++frame;
            }
            WaitForDrawing();
            titleMs += Since(start);
            frames += frame;
            if (game::NavigationManager::CurrentPage() != game::EP_TITLE) state.SkipWithError("no title page");
            engine->Shutdown();
        }
        {
            const auto start = Clock::now();
            auto engine = NewEngine();
            engine->RunFrames(2, FrameSeconds);
            WaitForDrawing();
            engineMs += Since(start);
            engine->Shutdown();
        }
        ++iterations;
    }
    state.counters["title_ms"] = titleMs / iterations;
    state.counters["scene_ms"] = sceneMs / iterations;
    state.counters["first_ms"] = firstMs / iterations;
    state.counters["engine_ms"] = engineMs / iterations;
    state.counters["frames"] = static_cast<double>(frames) / iterations;
}

}  // namespace

BENCHMARK(StartupToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);
