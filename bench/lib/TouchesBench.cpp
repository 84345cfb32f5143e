// The touch tracker's cost per frame with ten fingers moving: each round moves every finger,
// starts the input frame and runs the tracker's per-frame step (copying the ten touches and
// running the gesture steps, with a multi-touch under way). The reference does the same
// input work in the same run, interleaved, without the tracker's step; the difference,
// "tracker_ns", is what the tracker adds to a frame (aim: under 200000 ns). Neither counts
// the rest of an engine frame (the component tick loop, physics, rendering).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/core/ServiceResets.h"
#include "engine/input/InputModule.h"
#include "lib/input/Touches.h"
#include "lib/input/TouchesComponent.h"

namespace {

constexpr int kFingers = 10;
constexpr int kRounds = 20000;

void MoveFingers(engine::InputState& input, int round) {
    for (int finger = 0; finger < kFingers; ++finger) {
        const float wobble = static_cast<float>(round % 50);
        input.TouchMove(finger, {100.0f * static_cast<float>(finger) + wobble, 500.0f + wobble});
    }
    input.BeginFrame();
}

double Time(engine::InputState& input, lib::TouchesComponent* tracker) {
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        MoveFingers(input, round);
        if (tracker) tracker->Update();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void BM_TouchesWithTenFingersMoving(benchmark::State& state) {
    engine::ServiceResets::ResetAll();
    engine::EngineOptions options;
    options.headless = true;
    engine::Engine engine(options);
    lib::Touches::Init();
    engine::InputState& input = engine::InputModule::Current()->state();
    for (int finger = 0; finger < kFingers; ++finger) input.TouchDown(finger, {100.0f * static_cast<float>(finger), 500});
    engine.RunFrames(2, 1.0f / 60.0f);
    lib::TouchesComponent* tracker = lib::Touches::component();
    int round = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        MoveFingers(input, round++);
        tracker->Update();
    }
    clocks.Stop();
    double withTracker = 0.0;
    double reference = 0.0;
    for (int pass = 0; pass < 3; ++pass) {  // interleaved, so both see the same machine
        reference += Time(input, nullptr);
        withTracker += Time(input, tracker);
    }
    state.counters["frame_ns"] = withTracker / 3;
    state.counters["reference_ns"] = reference / 3;
    state.counters["tracker_ns"] = (withTracker - reference) / 3;
    state.counters["touches"] = lib::Touches::touchCount;
    engine::ServiceResets::ResetAll();
}
BENCHMARK(BM_TouchesWithTenFingersMoving);

}  // namespace
