// The cost of the per-frame send: Events::Send of "events_update" to 20 listeners, beside the
// limit for this shape of work, a plain loop calling 20 std::functions on the same listeners.
// Both run in one loop, in alternating blocks, so a machine busy with other work slows both
// alike; the "ratio" counter is the send's time over the plain loop's. The plain loop leaves
// out what the send adds: the lookup of the event's listener list, the check that each
// receiver still lives, and the guard against listeners added or removed during the send.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/ServiceResets.h"
#include "lib/events/Events.h"

namespace {

constexpr int kListeners = 20;
constexpr int kRoundsPerBlock = 1000;  // sends (or plain rounds) timed together

struct Listener {
    long ticks = 0;
    void OnUpdate() { benchmark::DoNotOptimize(++ticks); }
};

using Clock = std::chrono::steady_clock;

template <class Round>
double BlockNanoseconds(Round&& round) {
    const auto start = Clock::now();
    for (int i = 0; i < kRoundsPerBlock; ++i) round();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

void BM_EventsSendUpdateTo20Listeners(benchmark::State& state) {
    engine::ServiceResets::ResetAll();
    engine::EngineOptions options;
    options.headless = true;
    engine::Engine engine(options);
    std::vector<Listener> listeners(kListeners);
    for (Listener& l : listeners) {
        lib::Events::Listen(lib::Events::EVENT_UPDATE, lib::Action::Of<&Listener::OnUpdate>(&l, "OnUpdate"), false);
    }
    std::vector<std::function<void()>> functions;
    for (Listener& l : listeners) functions.emplace_back([&l] { l.OnUpdate(); });

    double sendNanoseconds = 0.0, plainNanoseconds = 0.0;
    for (auto _ : state) {
        sendNanoseconds += BlockNanoseconds([] { lib::Events::Send(lib::Events::EVENT_UPDATE); });
        plainNanoseconds += BlockNanoseconds([&functions] {
            for (const auto& f : functions) f();
        });
    }
    const double rounds = static_cast<double>(state.iterations()) * kRoundsPerBlock;
    state.counters["send_ns"] = sendNanoseconds / rounds;
    state.counters["plain_loop_ns"] = plainNanoseconds / rounds;
    state.counters["ratio"] = plainNanoseconds > 0.0 ? sendNanoseconds / plainNanoseconds : 0.0;
    engine::ServiceResets::ResetAll();
}
BENCHMARK(BM_EventsSendUpdateTo20Listeners);

}  // namespace
