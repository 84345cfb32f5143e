// The time-lapse of a two-minute grooming of the grooming scene (300 follicles, 60 frames a
// second, a stroke every second with the tools in turn), made at 540 x 960: the grooming
// replayed from the untouched head in 48 steps, each step a frame of the game, drawn off
// the screen by the world camera, read back and handed to the animated-WebP encoder (its own
// thread), then the file assembled. Run it on two cores: taskset -c 0,1.
// Figures an iteration, interleaved with the reference:
//   lapse_ms    the whole time-lapse, replay, drawing, encoding and assembling (wall time);
//   draw_ms     the reference: the same replay and frames drawn and read back, nothing
//               encoded, i.e. what the encoder adds beyond the frames themselves;
//   webp_kb     the animated picture's size.
// Left out: making the grooming (once, before timing), the half second the game waits for
// the wool's last growth before the last frame, and writing the file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "bench/common/Clocks.h"
#include "bench/game/ScriptedGrooming.h"
#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/image/AnimatedWebP.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/barber/TimeLapse.h"
#include "game/tools/GroomingReplay.h"
#include "game/tools/ToolManager.h"

namespace {

constexpr int Width = 540, Height = 960;
constexpr int QuickFrames = 10 * 60;  // WOOL_BENCH_QUICK=1: CI checks that the benchmark still runs
// Two minutes of strokes with the mouse, the cameras off (drawing is no part of the grooming).
void Groom(engine::Engine& engine) {
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(false);
    const int frames = std::getenv("WOOL_BENCH_QUICK") ? QuickFrames : bench::kGroomingFrames;
    for (int frame = 0; frame < frames; ++frame) bench::GroomFrame(engine, frame);
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(true);
}

// The replay in the time-lapse's steps; each frame drawn goes to the encoder when there is one.
void Replay(engine::Engine& engine, game::TimeLapse& lapse, const game::GroomingRecordFile::Grooming& grooming,
            engine::AnimatedWebP* encoder) {
    game::GroomingReplay replay(grooming);
    replay.Begin();
    const engine::Rect frame{0, 0, static_cast<float>(Width), static_cast<float>(Height)};
    for (int step = 0; step < game::TimeLapse::kSteps; ++step) {
        if (step + 1 == game::TimeLapse::kSteps) {
            replay.Finish();
        } else {
            replay.AdvanceTo(static_cast<double>(step) / (game::TimeLapse::kSteps - 1));
        }
        engine.RunFrames(1, bench::kGroomingFrameSeconds);
        engine::Image image = lapse.DrawFrame(frame);
        if (encoder) encoder->AddFrame(std::move(image), game::TimeLapse::kStepMs);
        benchmark::DoNotOptimize(image.pixels.data());
    }
}

void TimeLapseOfATwoMinuteGrooming(benchmark::State& state) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "woolgame-bench-timelapse").string();
    engine::Engine engine(options);
    engine::Screen::SetSize(Width, Height);
    if (!engine::SceneManager::LoadSceneNow("grooming")) state.SkipWithError("the grooming scene did not load");
    engine.RunFrames(2, bench::kGroomingFrameSeconds);
    Groom(engine);
    game::GroomingRecordFile::Grooming grooming = game::ToolManager::sInst->GroomingToKeep();
    auto* lapse = engine::GameObject::Create("TimeLapse")->AddComponent<game::TimeLapse>();
    double lapseMs = 0.0, drawMs = 0.0, webpKb = 0.0;
    int iterations = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            engine::AnimatedWebP encoder(Width, Height);
            Replay(engine, *lapse, grooming, &encoder);
            encoder.Finish();
            while (!encoder.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::string error;
            webpKb = static_cast<double>(encoder.TakeBytes(error).size()) / 1024.0;
            if (webpKb == 0.0) state.SkipWithError(error.c_str());
        }
        lapseMs += bench::MillisecondsSince(start);
        start = std::chrono::steady_clock::now();
        Replay(engine, *lapse, grooming, nullptr);
        drawMs += bench::MillisecondsSince(start);
        ++iterations;
    }
    clocks.Stop();
    state.counters["lapse_ms"] = lapseMs / iterations;
    state.counters["draw_ms"] = drawMs / iterations;
    state.counters["webp_kb"] = webpKb;
    state.counters["strokes"] = static_cast<double>(grooming.record.Strokes().size());
    engine.Shutdown();
}

}  // namespace

BENCHMARK(TimeLapseOfATwoMinuteGrooming)->Unit(benchmark::kMillisecond)->Iterations(1);
