// The grooming scene (300 follicles) with a finger dragging over the wool, first with the
// clippers and then with the comb, headless at 540 x 960 and at 1080 x 1920, every frame
// drawn (the device's skipping of unchanged frames is off). Figures a frame, each as wall
// time (NAME_ms), processor time of the whole process (NAME_cpu_ms: the rasteriser's
// threads too) and of the main thread (NAME_main_ms):
//   sim        the frame with every camera switched off: the wool's simulation, the tool's
//              tracking and the 2D contacts it meets, input, particles and the UI's logic;
//   frame      the whole frame, drawing included, as the game runs them: frames follow each
//              other with one frame drawn while the next is prepared (the device's fence),
//              timed in runs of 20 frames waited for at the end by reading one pixel back;
//              each frame's commands are taken from the device for the replay by a swap,
//              without a copy;
//   bare       the same frames' drawing replayed through SDL alone, right after each run:
//              the same targets, viewports, clears and triangles in the same order, each
//              frame presented and one frame in flight as the game does (it leaves out the
//              engine's own work: scripts, physics, culling, sorting and batching);
//   limit      a plain loop blending the run's blended pixels and writing its opaque ones
//              (bench/common/PlainBlend.h), right after the replay: the floor for those
//              pixels on this machine; frame_over_limit and bare_over_limit are the ratios;
//   pixels_blended  the blended triangles' area on screen, a figure that does not depend on
//              the machine, worked out from the kept commands outside the timing;
//              pixels_opaque the area written without blending (fully opaque drawings);
//              draw_calls and triangles beside them.
//   soft_frame  the whole frame as frame, drawn by the processor's compositor instead of GL
//              (the device switched to it for every other run of 20 frames, the runs between
//              on GL), its picture uploaded and shown through GL; soft_limit the plain loop
//              for those runs' own pixels, soft_frame_over_limit the ratio. The two paths
//              draw different frames of the same drag, each compared with its own pixels;
//   soft_compose the part of soft_frame (wall time) the compositor spent drawing, without
//              the engine's work and GL's upload and showing of the picture;
//              soft_compose_over_limit its ratio to soft_limit; soft_kept_quads the large
//              still quads a frame drew from their kept pixels.
// The same scripted drag plays for sim and frame (the scene is loaded afresh, same seed).
// Set WOOL_BENCH_QUICK=1 for a short run (CI checks that the benchmark still runs).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/common/Clocks.h"
#include "bench/common/PlainBlend.h"
#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameFence.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftCompositor.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int FullDragFrames = 240;  // 120 with the clippers, then 120 with the comb
constexpr int QuickDragFrames = 40;  // one run of frames on each path
constexpr int RunFrames = 20;  // frames timed together, then replayed bare

int DragFrames() { return std::getenv("WOOL_BENCH_QUICK") ? QuickDragFrames : FullDragFrames; }

// A zigzag over the wool's top and sides, screen pixels.
engine::Vector2 FingerAt(int frame) {
    const float t = static_cast<float>(frame) / 40.0f;
    return {270.0f + 200.0f * std::sin(t * 2.1f), 640.0f + 110.0f * std::sin(t * 0.7f)};
}

class Grooming {
public:
    Grooming(bool drawing, int width, int height) {
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = (std::filesystem::temp_directory_path() / "woolgame-bench").string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine::Screen::SetSize(width, height);
        engine::SceneManager::LoadSceneNow("grooming");
        engine_->RunFrames(2, FrameSeconds);
        bareFence_ = std::make_unique<engine::FrameFence>();
        engine::RenderDevice::Current()->SkipUnchangedFrames(false);
        if (!drawing) {
            for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(false);
        }
        game::ToolManager::sInst->ToolSelect("Clippers");
        input().MouseMove(FingerAt(0));
        input().MouseButtonDown(0);
    }

    int follicles() const { return static_cast<int>(game::HairManager::sInst->folicles.size()); }

    void Frame(int frame) {
        if (frame == DragFrames() / 2) game::ToolManager::sInst->ToolSelect("Comb");
        input().MouseMove(FingerAt(frame));
        engine_->RunFrames(1, FrameSeconds);
    }

    // The device commands of the run's frame `index`, kept while it ran, replayed through SDL
    // and handed over like the engine's frames, one in flight.
    void BareFrame(int index) {
        SDL_Renderer* sdl = engine::Display::Current()->renderer();
        for (const engine::DeviceCommand& c : kept_[index]) {
            switch (c.kind) {
                case engine::DeviceCommand::Kind::Target: SDL_SetRenderTarget(sdl, c.texture ? c.texture->handle() : nullptr); break;
                case engine::DeviceCommand::Kind::Viewport: {
                    const SDL_Rect viewport{c.x, c.y, c.width, c.height};
                    SDL_RenderSetViewport(sdl, &viewport);
                    break;
                }
                case engine::DeviceCommand::Kind::Clear: {
                    const engine::Color32 color = engine::Color32::From(c.color);
                    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
                    SDL_RenderFillRect(sdl, nullptr);
                    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                    break;
                }
                case engine::DeviceCommand::Kind::Draw: {
                    SDL_Texture* texture = c.texture ? c.texture->handle() : nullptr;
                    const bool opaque = c.blend == engine::BlendMode::Opaque;
                    if (opaque && texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                    if (opaque && !texture) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
                    SDL_RenderGeometry(sdl, texture, reinterpret_cast<const SDL_Vertex*>(c.vertices.data()),
                                       static_cast<int>(c.vertices.size()), c.indices.data(),
                                       static_cast<int>(c.indices.size()));
                    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                    break;
                }
            }
        }
        SDL_RenderPresent(sdl);
        bareFence_->FrameSubmitted();
    }

    const std::vector<engine::DeviceCommand>& kept(int index) const { return kept_[index]; }

    // Takes the commands of the frame just shown as the run's frame `index`.
    void TakeShownFrame(int index) { engine::RenderDevice::Current()->TakeShownCommands(kept_[index]); }

    static void WaitForDrawing() {
        engine::Texture pixel(1, 1);
        pixel.ReadPixels({0, 0, 1, 1}, 0, 0);
        benchmark::DoNotOptimize(pixel.GetPixel32(0, 0));
        engine::RenderDevice::Current()->Finish();  // the processor's path: its picture shown too
    }

private:
    static engine::InputState& input() { return engine::InputModule::Current()->state(); }

    std::unique_ptr<engine::Engine> engine_;
    std::vector<engine::DeviceCommand> kept_[RunFrames];
    std::unique_ptr<engine::FrameFence> bareFence_;  // made once the engine has opened the display
};

// The figures of one drawing path over its runs of frames.
struct PathFigures {
    bench::Spent frame, bare, limit;
    engine::DrawCounts drawn;
    int frames = 0;
};

void GroomingDrag(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int dragFrames = DragFrames();
    bench::Spent sim;
    PathFigures gl, soft;
    bench::PlainBlend plain(width, height);
    int follicles = 0, frames = 0;
    long long drawCalls = 0, triangles = 0;
    bench::LoopClocks clocks(state);
    // Both paths in one device: opened on the processor's path, so that textures keep their
    // pixels for it, and switched to GL for every other run of frames.
    engine::RenderDevice::ChoosePath(engine::RenderPath::Software);
    for (auto _ : state) {
        {
            Grooming simulation(/*drawing=*/false, width, height);
            follicles = simulation.follicles();
            for (int f = 0; f < dragFrames; ++f) {
                sim.Time([&] {
                    simulation.Frame(f);
                    Grooming::WaitForDrawing();
                });
            }
        }
        Grooming scene(/*drawing=*/true, width, height);
        engine::RenderDevice* device = engine::RenderDevice::Current();
        device->ResetCounts();
        for (int first = 0, run = 0; first < dragFrames; first += RunFrames, ++run) {
            const bool software = run % 2 == 1;
            PathFigures& path = software ? soft : gl;
            device->UseSoftware(software);
            const int count = std::min(RunFrames, dragFrames - first);
            const double composedBefore = device->counts().composeMs;
            path.frame.Time([&] {
                for (int i = 0; i < count; ++i) {
                    scene.Frame(first + i);
                    scene.TakeShownFrame(i);
                }
                Grooming::WaitForDrawing();
            });
            path.drawn.composeMs += device->counts().composeMs - composedBefore;
            if (!software) {
                path.bare.Time([&] {
                    for (int i = 0; i < count; ++i) scene.BareFrame(i);
                    Grooming::WaitForDrawing();
                });
            }
            engine::DrawCounts counted;
            for (int i = 0; i < count; ++i) engine::RenderDevice::AddPixelsOf(scene.kept(i), counted);
            path.limit.Time([&] { plain.Run(counted.pixelsBlended, counted.pixelsOpaque); });
            path.drawn.pixelsBlended += counted.pixelsBlended;
            path.drawn.pixelsOpaque += counted.pixelsOpaque;
            path.frames += count;
        }
        drawCalls += device->counts().drawCalls;
        triangles += device->counts().triangles;
        frames += dragFrames;
    }
    clocks.Stop();
    benchmark::DoNotOptimize(plain.checksum());
    state.counters["follicles"] = follicles;
    sim.Report(state, "sim", frames);
    gl.frame.Report(state, "frame", gl.frames);
    gl.bare.Report(state, "bare", gl.frames);
    gl.limit.Report(state, "limit", gl.frames);
    state.counters["frame_over_bare"] = gl.frame.wallMs / gl.bare.wallMs;
    state.counters["frame_over_limit"] = gl.frame.wallMs / gl.limit.wallMs;
    state.counters["bare_over_limit"] = gl.bare.wallMs / gl.limit.wallMs;
    soft.frame.Report(state, "soft_frame", soft.frames);
    soft.limit.Report(state, "soft_limit", soft.frames);
    state.counters["soft_frame_over_limit"] = soft.frame.wallMs / soft.limit.wallMs;
    state.counters["soft_compose_ms"] = soft.drawn.composeMs / soft.frames;
    state.counters["soft_compose_over_limit"] = soft.drawn.composeMs / soft.limit.wallMs;
    if (const engine::SoftCompositor* compositor = engine::RenderDevice::Current()->compositor()) {
        state.counters["soft_kept_quads"] = static_cast<double>(compositor->keptDraws()) / std::max(soft.frames, 1);
    }
    state.counters["limit_threads"] = bench::PlainBlend::Threads();
    state.counters["pixels_blended"] = (gl.drawn.pixelsBlended + soft.drawn.pixelsBlended) / frames;
    state.counters["pixels_opaque"] = (gl.drawn.pixelsOpaque + soft.drawn.pixelsOpaque) / frames;
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
    state.counters["triangles"] = static_cast<double>(triangles) / frames;
}

}  // namespace

BENCHMARK(GroomingDrag)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->ArgNames({"width", "height"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
