// The world camera's view of N rotated, tinted, alpha-blended 64-pixel sprites, headless,
// drawn by the engine (a whole engine frame: sorting, batching, submitting) beside the same
// sprites drawn by bare SDL_RenderGeometry calls, one per sprite; and a capture of a
// 1080 x 1440 rectangle encoded as PNG. Each drawing waits until it is finished by reading
// one pixel back. The two ways alternate within one loop, so that both meet the same load
// on the machine; the counters give each one's milliseconds a frame and their ratio, the
// whole process's CPU time a frame (engine_cpu_ms, bare_cpu_ms) and the main thread's
// (engine_main_ms, bare_main_ms): the wall time of these fill-bound frames is mostly the
// rasteriser threads', which would hide the engine's own work. The bare loop leaves out the engine's frame (scripts, transforms, sorting, the
// batch's copies); both include the driver's work on the main thread.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr int SpritePixels = 64;  // on screen and in the texture
constexpr float FrameSeconds = 1.0f / 60.0f;

struct Placed {
    float x, y;  // screen pixels, origin bottom left
    float degrees;
    engine::Color tint;
};

// A soft white disc, so that blending has work at every edge.
std::shared_ptr<engine::Texture> Blob() {
    auto texture = std::make_shared<engine::Texture>(SpritePixels, SpritePixels);
    std::vector<engine::Color> pixels;
    const float r = SpritePixels * 0.5f;
    for (int y = 0; y < SpritePixels; ++y) {
        for (int x = 0; x < SpritePixels; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            pixels.push_back({1, 1, 1, engine::Mathf::Clamp01(1.2f - d)});
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

std::vector<Placed> Scatter(int count, int width, int height) {
    engine::Random::Seed(2024);
    std::vector<Placed> placed;
    for (int i = 0; i < count; ++i) {
        placed.push_back({engine::Random::Range(0.0f, static_cast<float>(width)),
                          engine::Random::Range(0.0f, static_cast<float>(height)), engine::Random::Range(0.0f, 360.0f),
                          {engine::Random::Value(), engine::Random::Value(), engine::Random::Value(), 0.8f}});
    }
    return placed;
}

class Scene {
public:
    Scene(int width, int height, int count) : placed_(Scatter(count, width, height)) {
        engine::EngineOptions options;
        options.headless = true;
        engine_ = std::make_unique<engine::Engine>(options);
        engine::Screen::SetSize(width, height);
        // One world unit is 64 pixels; the camera's view starts at the screen's bottom left.
        auto* cameraObject = engine::GameObject::Create("WorldCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = height * 0.5f / SpritePixels;
        cameraObject->transform()->SetPosition({width * 0.5f / SpritePixels, height * 0.5f / SpritePixels, -10});
        texture_ = Blob();
        auto sprite = engine::Sprite::Create(texture_, {0, 0, SpritePixels, SpritePixels}, {0.5f, 0.5f}, SpritePixels);
        for (const Placed& p : placed_) {
            auto* object = engine::GameObject::Create("Sprite");
            object->transform()->SetPosition({p.x / SpritePixels, p.y / SpritePixels, 0});
            object->transform()->SetEulerAngles({0, 0, p.degrees});
            auto* renderer = object->AddComponent<engine::SpriteRenderer>();
            renderer->sprite = sprite;
            renderer->color = p.tint;
        }
        engine_->RunFrames(1, FrameSeconds);  // opens the renderer and uploads the texture
    }

    void EngineFrame() {
        engine_->RunFrames(1, FrameSeconds);
        WaitForDrawing();
    }

    // The same sprites with one SDL_RenderGeometry call each, corners turned on the CPU.
    void BareFrame() {
        SDL_Renderer* sdl = engine::Display::Current()->renderer();
        engine::RenderDevice* device = engine::RenderDevice::Current();
        device->BindTarget(nullptr);
        device->SetViewport(0, 0, device->targetWidth(), device->targetHeight());
        device->Clear(engine::Color::Black());
        SDL_Texture* texture = texture_->UploadedCopy()->handle();
        const float height = static_cast<float>(device->targetHeight());
        const float half = SpritePixels * 0.5f;
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        for (const Placed& p : placed_) {
            const float c = std::cos(p.degrees * engine::Mathf::Deg2Rad), s = std::sin(p.degrees * engine::Mathf::Deg2Rad);
            const engine::Color32 tint = engine::Color32::From(p.tint);
            const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
            const float cx[4] = {-half, half, half, -half}, cy[4] = {-half, -half, half, half};
            const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) {
                v[i] = {{p.x + cx[i] * c - cy[i] * s, height - (p.y + cx[i] * s + cy[i] * c)}, color, {us[i], vs[i]}};
            }
            SDL_RenderGeometry(sdl, texture, v, 4, indices, 6);
        }
        WaitForDrawing();
    }

    engine::Texture& capture() { return capture_; }

private:
    void WaitForDrawing() {
        engine::Texture pixel(1, 1);
        pixel.ReadPixels({0, 0, 1, 1}, 0, 0);
        benchmark::DoNotOptimize(pixel.GetPixel32(0, 0));
    }

    std::vector<Placed> placed_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::Texture> texture_;
    engine::Texture capture_{1080, 1440, engine::PixelFormat::RGB24};
};

void EngineVersusBareGeometry(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), static_cast<int>(state.range(0)));
    bench::Spent engine, bare;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        engine.Time([&] { scene.EngineFrame(); });
        bare.Time([&] { scene.BareFrame(); });
    }
    clocks.Stop();
    const double frames = static_cast<double>(state.iterations());
    engine.Report(state, "engine", frames);
    bare.Report(state, "bare", frames);
    state.counters["ratio"] = engine.wallMs / bare.wallMs;
}

void CaptureAndEncodePng(benchmark::State& state) {
    Scene scene(1080, 1920, 1000);
    std::size_t bytes = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        scene.capture().ReadPixels({0, 240, 1080, 1440}, 0, 0);
        bytes = scene.capture().EncodeToPNG().size();
        benchmark::DoNotOptimize(bytes);
    }
    clocks.Stop();
    state.counters["png_bytes"] = static_cast<double>(bytes);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int count : {500, 1000, 2500}) {
        b->Args({count, 540, 960});
        b->Args({count, 1080, 1920});
    }
    b->ArgNames({"sprites", "width", "height"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(EngineVersusBareGeometry)->Apply(Sizes);
BENCHMARK(CaptureAndEncodePng)->Unit(benchmark::kMillisecond)->UseRealTime();
