// The cost of the per-frame send: Events::Send of "events_update" to 20 listeners, beside the
// limit for this shape of work, a plain loop calling 20 std::functions, in the same run.
// The ratio of the two is printed as the "ratio" counter of the Send benchmark.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/ServiceResets.h"
#include "lib/events/Events.h"

namespace {

constexpr int kListeners = 20;

struct Listener {
    long ticks = 0;
    void OnUpdate() { benchmark::DoNotOptimize(++ticks); }
};

double plainLoopNanoseconds = 0.0;

void BM_PlainLoopOf20Functions(benchmark::State& state) {
    std::vector<Listener> listeners(kListeners);
    std::vector<std::function<void()>> functions;
    for (Listener& l : listeners) functions.emplace_back([&l] { l.OnUpdate(); });
    for (auto _ : state) {
        for (const auto& f : functions) f();
    }
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRounds = 1'000'000;
    for (int i = 0; i < kRounds; ++i) {
        for (const auto& f : functions) f();
    }
    plainLoopNanoseconds =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
}
BENCHMARK(BM_PlainLoopOf20Functions);

void BM_EventsSendUpdateTo20Listeners(benchmark::State& state) {
    engine::ServiceResets::ResetAll();
    engine::EngineOptions options;
    options.headless = true;
    engine::Engine engine(options);
    std::vector<Listener> listeners(kListeners);
    for (Listener& l : listeners) {
        lib::Events::Listen(lib::Events::EVENT_UPDATE, lib::Action::Of<&Listener::OnUpdate>(&l, "OnUpdate"), false);
    }
    for (auto _ : state) lib::Events::Send(lib::Events::EVENT_UPDATE);
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRounds = 1'000'000;
    for (int i = 0; i < kRounds; ++i) lib::Events::Send(lib::Events::EVENT_UPDATE);
    const double sendNanoseconds =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
    if (plainLoopNanoseconds > 0.0) state.counters["ratio"] = sendNanoseconds / plainLoopNanoseconds;
    engine::ServiceResets::ResetAll();
}
BENCHMARK(BM_EventsSendUpdateTo20Listeners);

}  // namespace
