// The engine's 2D physics alone, one fixed step: chains of six trigger circles (laid out as
// the wool's follicles lay out their tufts, but without the follicles' and tufts' own code)
// and a kinematic tool circle sweeping across them. The swaying variant turns every circle
// each step, so every static body is moved in Box2D. This is not the wool's simulation: the
// grooming benchmark (bench_game) measures that, with follicles, tufts and a tool.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

constexpr int kTuftsPerFolicle = 6;
constexpr float kStep = 0.02f;  // seconds per physics step

void TriggerChainsStep(benchmark::State& state) {
    const int folicles = static_cast<int>(state.range(0));
    const bool sway = state.range(1) != 0;
    EngineOptions options;
    options.headless = true;
    options.fixedDeltaTime = kStep;
    Engine engine(options);

    std::vector<Transform*> tufts;
    for (int f = 0; f < folicles; ++f) {
        Transform* parent = GameObject::Create("Folicle")->transform();
        parent->SetPosition({(f % 20) * 0.3f - 3.0f, (f / 20) * 0.3f, 0});
        for (int i = 0; i < kTuftsPerFolicle; ++i) {
            GameObject* tuft = GameObject::Create("Tuft", parent);
            tuft->transform()->SetLocalPosition({0, i == 0 ? 0.0f : 0.1f, 0});
            auto* circle = tuft->AddComponent<CircleCollider2D>();
            circle->radius = 0.08f;
            circle->isTrigger = true;
            tufts.push_back(tuft->transform());
            parent = tuft->transform();
        }
    }
    GameObject* tool = GameObject::Create("Tool");
    tool->AddComponent<CircleCollider2D>()->isTrigger = true;
    tool->AddComponent<Rigidbody2D>()->isKinematic = true;

    int step = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        ++step;
        tool->transform()->SetPosition({std::sin(step * 0.05f) * 3.0f, 1.0f, 0});
        if (sway) {
            for (Transform* t : tufts) t->SetLocalEulerAngles({0, 0, std::sin(step * 0.1f) * 5.0f});
        }
        engine.Frame(kStep);
    }
    clocks.Stop();
    state.counters["colliders"] = static_cast<double>(tufts.size() + 1);
}

BENCHMARK(TriggerChainsStep)->Args({100, 0})->Args({100, 1})->Args({300, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
