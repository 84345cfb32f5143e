// The UI physics mirror with 200 UI items: boxes with rigid bodies, mirrored a hundred times
// smaller, falling onto a mirrored floor in rows. Each round runs one whole headless engine
// frame (physics step of the 200 mirrors and their contacts, the component ticks, the
// mirror's copy back into the UI items after the late update); "frame_ns" is its cost. The
// reference runs the same frames in the same run, interleaved, with the copy back switched
// off (the mirrors still simulate); the difference is within the noise, so "copy_ns" times
// the copy back alone (201 entries: the items and the floor). Rendering is left out: the
// scene has no camera. The items settle on the floor within the first second and then rest,
// as a pile of UI items does. Aim: a frame under 1000000 ns.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/core/ServiceResets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "lib/events/Events.h"
#include "lib/scene/UIPhysics.h"

namespace {

constexpr int kItems = 200;
constexpr int kPerRow = 20;
constexpr int kRounds = 200;
constexpr float kFrame = 1.0f / 60.0f;

const lib::Action& CopyBack() {
    static const lib::Action copy = lib::Action::Of(&lib::UIPhysics::UIPhysicsOnLateUpdate, "UIPhysicsOnLateUpdate");
    return copy;
}

double Time(engine::Engine& engine, bool copyBack) {
    if (!copyBack) lib::Events::Forget(lib::Events::EVENT_LATE_UPDATE, CopyBack());
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) engine.Frame(kFrame);
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
    if (!copyBack) lib::Events::Listen(lib::Events::EVENT_LATE_UPDATE, CopyBack(), false);
    return ns;
}

void BM_UIPhysicsMirrorWith200Items(benchmark::State& state) {
    engine::ServiceResets::ResetAll();
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = kFrame;
    engine::Engine engine(options);
    lib::UIPhysics::metersPerUnit = 0.01f;
    lib::UIPhysics::Init();
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::GameObject* floor = engine::GameObject::Create("Floor", panel->transform());
    floor->transform()->SetLocalPosition({0, -900, 0});
    floor->AddComponent<engine::BoxCollider2D>()->size = {2000, 40};
    for (int i = 0; i < kItems; ++i) {
        engine::GameObject* item = engine::GameObject::Create("Item", panel->transform());
        item->transform()->SetLocalPosition({-950.0f + 100.0f * static_cast<float>(i % kPerRow),
                                             100.0f * static_cast<float>(i / kPerRow), 0});
        item->AddComponent<engine::BoxCollider2D>()->size = {80, 60};
        item->AddComponent<engine::Rigidbody2D>();
    }
    lib::UIPhysics::TrackItems(panel);
    engine.RunFrames(2, kFrame);
    bench::LoopClocks clocks(state);
    for (auto _ : state) engine.Frame(kFrame);
    clocks.Stop();
    double frame = 0.0;
    double reference = 0.0;
    for (int pass = 0; pass < 3; ++pass) {
        reference += Time(engine, false);
        frame += Time(engine, true);
    }
    state.counters["frame_ns"] = frame / 3;
    state.counters["reference_ns"] = reference / 3;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) lib::UIPhysics::UIPhysicsOnLateUpdate();
    state.counters["copy_ns"] =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
    state.counters["items"] = static_cast<double>(lib::UIPhysics::items.size());
    engine::ServiceResets::ResetAll();
}
BENCHMARK(BM_UIPhysicsMirrorWith200Items)->Unit(benchmark::kMicrosecond);

}  // namespace
