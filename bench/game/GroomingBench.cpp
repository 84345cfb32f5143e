// The grooming scene (300 follicles) with a finger dragging over the wool, first with the
// clippers and then with the comb, headless at 540 x 960. Three figures a frame:
//   sim_ms    the frame with both cameras switched off: the wool's simulation, the tool's
//             tracking and the 2D contacts it meets, input, particles and the UI's logic;
//   frame_ms  the whole frame, drawing included (waited for by reading one pixel back);
//   bare_ms   drawing the scene's sprites as they stand, one SDL_RenderGeometry call each.
// The same scripted drag plays for sim_ms and frame_ms (the scene is loaded afresh, same seed).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/shell/CameraManager.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int DragFrames = 240;  // 120 with the clippers, then 120 with the comb
constexpr int Width = 540, Height = 960;

// A zigzag over the wool's top and sides, screen pixels.
engine::Vector2 FingerAt(int frame) {
    const float t = static_cast<float>(frame) / 40.0f;
    return {270.0f + 200.0f * std::sin(t * 2.1f), 640.0f + 110.0f * std::sin(t * 0.7f)};
}

class Grooming {
public:
    explicit Grooming(bool drawing) {
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = (std::filesystem::temp_directory_path() / "woolgame-bench").string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine::Screen::SetSize(Width, Height);
        engine::SceneManager::LoadSceneNow("grooming");
        engine_->RunFrames(2, FrameSeconds);
        if (!drawing) {
            for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(false);
        }
        game::ToolManager::sInst->ToolSelect("Clippers");
        input().MouseMove(FingerAt(0));
        input().MouseButtonDown(0);
    }

    int follicles() const { return static_cast<int>(game::HairManager::sInst->folicles.size()); }

    void Frame(int frame) {
        if (frame == DragFrames / 2) game::ToolManager::sInst->ToolSelect("Comb");
        input().MouseMove(FingerAt(frame));
        engine_->RunFrames(1, FrameSeconds);
        WaitForDrawing();
    }

    // Every world sprite drawn as it stands, one call each, corners placed on the CPU.
    void BareFrame() {
        engine::Camera* camera = game::CameraManager::sInst->camera3D;
        SDL_Renderer* sdl = engine::Display::Current()->renderer();
        engine::RenderDevice* device = engine::RenderDevice::Current();
        device->BindTarget(nullptr);
        device->SetViewport(0, 0, device->targetWidth(), device->targetHeight());
        device->Clear(engine::Color::Black());
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        const float height = static_cast<float>(device->targetHeight());
        for (const Bare& b : bare_) {
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) {
                const engine::Vector3 s = camera->WorldToScreenPoint(b.corners[i]);
                v[i] = {{s.x, height - s.y}, b.color, {b.uv[i].x, b.uv[i].y}};
            }
            SDL_RenderGeometry(sdl, b.texture, v, 4, indices, 6);
        }
        WaitForDrawing();
    }

    // Takes the scene's visible sprites as they stand now.
    void SnapshotSprites() {
        bare_.clear();
        for (engine::GameObject* o : engine::SceneManager::AllObjects(false)) {
            auto* r = o->GetComponent<engine::SpriteRenderer>();
            if (!r || !r->isActiveAndEnabled() || !r->sprite || !r->sprite->texture) continue;
            Bare b;
            b.texture = r->sprite->texture->UploadedCopy()->handle();
            const engine::Vector2 size = r->sprite->size();
            const float x0 = -r->sprite->pivot.x * size.x, y0 = -r->sprite->pivot.y * size.y;
            const engine::Vector3 local[4] = {{x0, y0, 0}, {x0 + size.x, y0, 0}, {x0 + size.x, y0 + size.y, 0}, {x0, y0 + size.y, 0}};
            const engine::Rect uv = r->sprite->uvRect();
            const engine::Vector2 uvs[4] = {{uv.x, 1 - uv.y}, {uv.x + uv.width, 1 - uv.y},
                                            {uv.x + uv.width, 1 - uv.y - uv.height}, {uv.x, 1 - uv.y - uv.height}};
            for (int i = 0; i < 4; ++i) {
                b.corners[i] = o->transform()->TransformPoint(local[i]);
                b.uv[i] = uvs[i];
            }
            const engine::Color32 c = engine::Color32::From(r->color * r->drawingMaterial().color);
            b.color = {c.r, c.g, c.b, c.a};
            bare_.push_back(b);
        }
    }
    int bareSprites() const { return static_cast<int>(bare_.size()); }

private:
    struct Bare {
        SDL_Texture* texture;
        engine::Vector3 corners[4];
        engine::Vector2 uv[4];
        SDL_Color color;
    };
    static engine::InputState& input() { return engine::InputModule::Current()->state(); }
    static void WaitForDrawing() {
        engine::Texture pixel(1, 1);
        pixel.ReadPixels({0, 0, 1, 1}, 0, 0);
        benchmark::DoNotOptimize(pixel.GetPixel32(0, 0));
    }

    std::unique_ptr<engine::Engine> engine_;
    std::vector<Bare> bare_;
};

template <class Fn> double Milliseconds(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void GroomingDrag(benchmark::State& state) {
    double simMs = 0.0, frameMs = 0.0, bareMs = 0.0, sprites = 0.0;
    int frames = 0, follicles = 0;
    for (auto _ : state) {
        {
            Grooming sim(/*drawing=*/false);
            follicles = sim.follicles();
            for (int f = 0; f < DragFrames; ++f) simMs += Milliseconds([&] { sim.Frame(f); });
        }
        Grooming drawn(/*drawing=*/true);
        for (int f = 0; f < DragFrames; ++f) {
            frameMs += Milliseconds([&] { drawn.Frame(f); });
            if (f % 10 == 0) {
                drawn.SnapshotSprites();
                sprites += drawn.bareSprites();
                bareMs += 10.0 * Milliseconds([&] { drawn.BareFrame(); });
            }
        }
        frames += DragFrames;
    }
    state.counters["follicles"] = follicles;
    state.counters["sprites"] = sprites / (frames / 10.0);
    state.counters["sim_ms"] = simMs / frames;
    state.counters["frame_ms"] = frameMs / frames;
    state.counters["bare_ms"] = bareMs / frames;
    state.counters["frame_over_bare"] = frameMs / bareMs;
}

}  // namespace

BENCHMARK(GroomingDrag)->Unit(benchmark::kMillisecond)->Iterations(2);
