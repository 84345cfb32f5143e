// A saved picture at 1080 x 1920: the grooming scene drawn (the woolly head, the tray), then
// what the save does once that frame is drawn: the centred rectangle (15% to 80% of the
// height, 3 : 4, so 936 x 1248) copied into the picture, encoded as PNG and written twice
// (the dated file and the fixed latest picture, each as a new file flushed to the disc and
// given its name, the folder flushed after), and the album's small thumbnail of it beside them.
// Figures an iteration, interleaved with the reference:
//   save_ms     the capture, the encoding and both files (wall time);
//   save_cpu_ms the same in this thread's processor time (what a busy machine does not inflate);
//   capture_ms  the reference: the same rectangle copied alone (no PNG, no files), i.e. what
//               the save costs beyond reading the drawn frame back;
//   png_kb      the size of one file.
// Drawing the frame itself is left out of both (one frame is run and its drawing finished
// before each timed part).
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/barber/BarberManager.h"
#include "game/shell/base/GalleryManager.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Width = 1080, Height = 1920;
constexpr float TopClip = 0.15f, BottomClip = 0.80f, Aspect = 0.75f;  // the game scene's

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds of processor time this thread has used.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs a frame and waits until it is drawn.
void DrawnFrame(engine::Engine& engine) {
    engine.RunFrames(1, FrameSeconds);
    engine::Texture pixel(1, 1);
    pixel.ReadPixels({0, 0, 1, 1}, 0, 0);
    benchmark::DoNotOptimize(pixel.GetPixel32(0, 0));
}

void SaveAPicture(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "woolgame-bench-save";
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = data.string();
    engine::Engine engine(options);
    engine::Screen::SetSize(Width, Height);
    if (!engine::SceneManager::LoadSceneNow("grooming")) state.SkipWithError("the grooming scene did not load");
    auto* holder = engine::GameObject::Create("Saver");
    holder->AddComponent<game::GalleryManager>();
    auto* barber = holder->AddComponent<game::BarberManager>();
    engine.RunFrames(30, FrameSeconds);  // the wool settles
    const engine::Rect rect = game::BarberManager::CaptureRect(Width, Height, TopClip, BottomClip, Aspect);
    const std::string dated = (std::filesystem::path(engine::Application::persistentDataPath()) /
                               "KLP_2026-01-01_12-00-00.png").string();
    double saveMs = 0.0, saveCpuMs = 0.0, captureMs = 0.0;
    int iterations = 0;
    std::uintmax_t pngBytes = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        DrawnFrame(engine);
        auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        const std::string written = barber->CaptureAndWrite(rect, dated, game::BarberManager::defaultScreenshotLocation);
        if (written.empty()) state.SkipWithError("the picture was not saved");
        saveMs += Since(start);
        saveCpuMs += ThreadCpuMs() - cpuStart;
        // A save never replaces a dated picture: each round's goes, so that the next round
        // writes under the same name as a player's next save would.
        std::error_code ignored;
        pngBytes = std::filesystem::file_size(written, ignored);
        std::filesystem::remove(written, ignored);
        DrawnFrame(engine);
        start = Clock::now();
        engine::Texture picture(static_cast<int>(rect.width), static_cast<int>(rect.height), engine::PixelFormat::RGB24);
        picture.ReadPixels(rect, 0, 0);
        benchmark::DoNotOptimize(picture.GetPixel32(0, 0));
        captureMs += Since(start);
        ++iterations;
    }
    clocks.Stop();
    state.counters["save_ms"] = saveMs / iterations;
    state.counters["save_cpu_ms"] = saveCpuMs / iterations;
    state.counters["capture_ms"] = captureMs / iterations;
    state.counters["png_kb"] = static_cast<double>(pngBytes) / 1024.0;
    state.counters["width"] = rect.width;
    state.counters["height"] = rect.height;
    engine.Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

}  // namespace

BENCHMARK(SaveAPicture)->Unit(benchmark::kMillisecond)->Iterations(10);
