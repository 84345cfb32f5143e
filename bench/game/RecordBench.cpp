// What keeping the grooming's record costs, and what taking a stroke back costs, over a
// two-minute grooming of the grooming scene (300 follicles, 540 x 960, 60 frames a second):
// a stroke every second with the tools in turn (the finger down for 50 frames, up for 10).
// Figures, for one run:
//   frame_ms    a frame of the grooming (its logic, physics and the record; drawing left out,
//               so the share below is larger than on screen);
//   record_us   the record's own work a frame: the same calls the tool manager made (each
//               stroke's beginning with the wool's lean, each frame's place, each touch), made
//               again on a fresh record and timed, per frame;
//   record_pct  record_us over frame_ms;
//   undo_ms     taking back the last stroke at the end: the wool reset and every stroke before
//               it applied again, settled (one frame holds 16.7 ms);
//   touches     tuft changes the record holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "bench/common/Clocks.h"
#include "bench/game/ScriptedGrooming.h"
#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/tools/GroomingRecord.h"
#include "game/tools/ToolManager.h"

namespace {

// The record made again, call for call.
void RecordAgain(const game::GroomingRecord& made, game::GroomingRecord& again) {
    for (const auto& stroke : made.Strokes()) {
        if (stroke.kind == game::GroomingRecord::Kind::Wash) {
            again.AddWash(stroke.poseBefore);
            continue;
        }
        again.BeginStroke(stroke.tool, stroke.dye, stroke.pattern, stroke.poseBefore);
        std::size_t touch = 0;
        for (std::uint32_t frame = 0; frame < stroke.path.size(); ++frame) {
            again.AddFrame(stroke.path[frame]);
            for (; touch < stroke.touches.size() && stroke.touches[touch].frame == frame; ++touch) {
                const auto& t = stroke.touches[touch];
                again.AddTouch(t.folicle, t.tuft, t.direction);
            }
        }
        again.EndStroke();
    }
}

void RecordAndUndo(benchmark::State& state) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "woolgame-bench-record").string();
    engine::Engine engine(options);
    engine::Screen::SetSize(540, 960);
    if (!engine::SceneManager::LoadSceneNow("grooming")) state.SkipWithError("the grooming scene did not load");
    engine.RunFrames(2, bench::kGroomingFrameSeconds);
    for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(false);
    game::ToolManager& tools = *game::ToolManager::sInst;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        double frameMs = 0.0;
        for (int frame = 0; frame < bench::kGroomingFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            bench::GroomFrame(engine, frame);
            frameMs += bench::MillisecondsSince(start);
        }
        auto start = std::chrono::steady_clock::now();
        game::GroomingRecord again;
        RecordAgain(tools.record, again);
        const double recordMs = bench::MillisecondsSince(start);
        std::size_t touches = 0;
        for (const auto& stroke : tools.record.Strokes()) touches += stroke.touches.size();
        start = std::chrono::steady_clock::now();
        if (!tools.UndoStroke()) state.SkipWithError("nothing to take back");
        const double undoMs = bench::MillisecondsSince(start);
        state.counters["frame_ms"] = frameMs / bench::kGroomingFrames;
        state.counters["record_us"] = recordMs * 1000.0 / bench::kGroomingFrames;
        state.counters["record_pct"] = 100.0 * recordMs / frameMs;
        state.counters["undo_ms"] = undoMs;
        state.counters["touches"] = static_cast<double>(touches);
        state.counters["strokes"] = static_cast<double>(tools.record.Strokes().size() + 1);
    }
    clocks.Stop();
    engine.Shutdown();
}

}  // namespace

BENCHMARK(RecordAndUndo)->Unit(benchmark::kMillisecond)->Iterations(1);
