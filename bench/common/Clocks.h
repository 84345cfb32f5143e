// Wall time beside processor time, for every benchmark: the whole process's processor time
// (every thread, the software rasteriser's included) and the calling thread's (the
// benchmark's main thread, where the engine runs). Wall time alone swings with the machine's
// load; processor time says what the work itself costs.
//   Spent        sums the three clocks over timed sections and reports them as NAME_ms
//                (wall), NAME_cpu_ms (process) and NAME_main_ms (main thread);
//   LoopClocks   around a benchmark's own loop: process_cpu_ms and main_cpu_ms an
//                iteration, beside the library's Time (wall) and CPU (main thread) columns.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

namespace bench {

struct ClockReading {
    double wallMs = 0.0, processMs = 0.0, mainMs = 0.0;

    static ClockReading Now() {
        auto ms = [](clockid_t clock) {
            timespec t{};
            clock_gettime(clock, &t);
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
        };
        return {ms(CLOCK_MONOTONIC), ms(CLOCK_PROCESS_CPUTIME_ID), ms(CLOCK_THREAD_CPUTIME_ID)};
    }
};

struct Spent {
    double wallMs = 0.0, processMs = 0.0, mainMs = 0.0;

    // Runs `work` and adds what it took; returns its wall milliseconds.
    template <class Work>
    double Time(Work&& work) {
        const ClockReading start = ClockReading::Now();
        work();
        const ClockReading end = ClockReading::Now();
        wallMs += end.wallMs - start.wallMs;
        processMs += end.processMs - start.processMs;
        mainMs += end.mainMs - start.mainMs;
        return end.wallMs - start.wallMs;
    }

    // NAME_ms, NAME_cpu_ms and NAME_main_ms, each divided by `per` (frames, rounds).
    void Report(benchmark::State& state, const std::string& name, double per) const {
        state.counters[name + "_ms"] = wallMs / per;
        state.counters[name + "_cpu_ms"] = processMs / per;
        state.counters[name + "_main_ms"] = mainMs / per;
    }
};

class LoopClocks {
public:
    explicit LoopClocks(benchmark::State& state) : state_(state), start_(ClockReading::Now()) {}
    ~LoopClocks() { Stop(); }
    // Ends the measurement (once) and reports it.
    void Stop() {
        if (stopped_) return;
        stopped_ = true;
        const ClockReading end = ClockReading::Now();
        state_.counters["process_cpu_ms"] =
            benchmark::Counter(end.processMs - start_.processMs, benchmark::Counter::kAvgIterations);
        state_.counters["main_cpu_ms"] = benchmark::Counter(end.mainMs - start_.mainMs, benchmark::Counter::kAvgIterations);
    }
    LoopClocks(const LoopClocks&) = delete;
    LoopClocks& operator=(const LoopClocks&) = delete;

private:
    benchmark::State& state_;
    ClockReading start_;
    bool stopped_ = false;
};

}  // namespace bench
