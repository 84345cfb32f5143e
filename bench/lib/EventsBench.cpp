// The cost of the per-frame send: Events::Send of "events_update" to 20 listeners, beside the
// limit for this shape of work, a plain loop calling 20 std::functions, in the same run.
// The ratio of the two, measured in turns within the Send benchmark, is its "ratio" counter.
// The reference leaves out what the bus adds: the type's lookup and the snapshot of its list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/core/ServiceResets.h"
#include "lib/events/Events.h"

namespace {

constexpr int kListeners = 20;

struct Listener {
    long ticks = 0;
    void OnUpdate() { benchmark::DoNotOptimize(++ticks); }
};

void CallAll(const std::vector<std::function<void()>>& functions) {
    for (const auto& f : functions) f();
}

void BM_PlainLoopOf20Functions(benchmark::State& state) {
    std::vector<Listener> listeners(kListeners);
    std::vector<std::function<void()>> functions;
    for (Listener& l : listeners) functions.emplace_back([&l] { l.OnUpdate(); });
    bench::LoopClocks clocks(state);
    for (auto _ : state) CallAll(functions);
    clocks.Stop();
}
BENCHMARK(BM_PlainLoopOf20Functions);

// Nanoseconds per call of `work`, over `rounds` calls.
template <class Work>
double NanosecondsPerCall(const Work& work, int rounds) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) work();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_EventsSendUpdateTo20Listeners(benchmark::State& state) {
    engine::ServiceResets::ResetAll();
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "events-bench").string();
    engine::Engine engine(options);
    std::vector<Listener> listeners(kListeners);
    std::vector<std::function<void()>> functions;
    for (Listener& l : listeners) {
        lib::Events::Listen(lib::Events::EVENT_UPDATE, lib::Action::Of<&Listener::OnUpdate>(&l, "OnUpdate"), false);
        functions.emplace_back([&l] { l.OnUpdate(); });
    }
    bench::LoopClocks clocks(state);
    for (auto _ : state) lib::Events::Send(lib::Events::EVENT_UPDATE);
    clocks.Stop();
    // The reference and the send take turns in short stretches, so that neither gets a warmer
    // cache or a quieter machine than the other, whatever ran before.
    constexpr int kStretches = 20;
    constexpr int kRoundsPerStretch = 50'000;
    double plain = 0.0;
    double send = 0.0;
    for (int i = 0; i < kStretches; ++i) {
        plain += NanosecondsPerCall([&] { CallAll(functions); }, kRoundsPerStretch);
        send += NanosecondsPerCall([] { lib::Events::Send(lib::Events::EVENT_UPDATE); }, kRoundsPerStretch);
    }
    state.counters["ratio"] = send / plain;
    engine::ServiceResets::ResetAll();
}
BENCHMARK(BM_EventsSendUpdateTo20Listeners);

}  // namespace
