// Start-up as a user meets it: a whole fresh process, from exec to its end right after the
// first drawn title page (`woolgame --headless --frames 2`: the title page is in front and
// drawn on the second frame, and a headless run ends once its last frame is drawn). The
// reference, interleaved in the same run, is a bare SDL program (bench_bare_startup) that
// opens the same offscreen OpenGL renderer, draws one frame and ends. Each start-up is a new
// process, so nothing is warm but the system's file cache (both alike). Figures, each the
// median of the iterations:
//   title_ms      exec to exit of the game, wall time;
//   title_cpu_ms  its processor time, every thread (the rasteriser's included);
//   title_main_ms of which its main thread's;
//   bare_ms, bare_cpu_ms, bare_main_ms   the same for the bare program;
//   title_over_bare  title_ms / bare_ms (aim: under 2).
// Both include the loader, the libraries' start-up and the process's exit; the game's run
// also holds its two frames, the scene's loading and its shutdown (preferences saved).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/common/Clocks.h"

extern char** environ;

namespace {

struct ProcessTimes {
    double wallMs = 0.0, cpuMs = 0.0, mainMs = 0.0;
    bool ok = false;
};

// Nanoseconds the thread has run, from the scheduler's own count (finer than clock ticks).
double ThreadRunMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    double ns = 0.0;
    stat >> ns;
    return ns / 1e6;
}

// Runs `argv` as a new process with its output thrown away and returns its times.
ProcessTimes Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ProcessTimes times;
    const bench::ClockReading start = bench::ClockReading::Now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return times;
    // Waits for its end without reaping it, so that its main thread's count can still be read.
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    times.wallMs = bench::ClockReading::Now().wallMs - start.wallMs;
    times.mainMs = ThreadRunMs(pid);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    times.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return times;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

struct Samples {
    std::vector<double> wall, cpu, main;
    void Add(const ProcessTimes& t) { wall.push_back(t.wallMs), cpu.push_back(t.cpuMs), main.push_back(t.mainMs); }
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_ms"] = Median(wall);
        state.counters[name + "_cpu_ms"] = Median(cpu);
        state.counters[name + "_main_ms"] = Median(main);
    }
};

void StartupToTitle(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "woolgame-bench-startup").string();
    const std::vector<std::string> game = {WOOL_GAME_PROGRAM, "--headless", "--frames", "2", "--data-dir", data};
    const std::vector<std::string> bare = {WOOL_BARE_STARTUP_PROGRAM};
    Samples title, reference;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        const ProcessTimes t = Run(game);
        const ProcessTimes b = Run(bare);
        if (!t.ok) state.SkipWithError("the game did not start");
        if (!b.ok) state.SkipWithError("the bare SDL program did not start");
        title.Add(t);
        reference.Add(b);
    }
    clocks.Stop();
    title.Report(state, "title");
    reference.Report(state, "bare");
    state.counters["title_over_bare"] = Median(title.wall) / Median(reference.wall);
    state.SetLabel("whole processes, exec to exit; process_cpu_ms is the benchmark's own");
}

}  // namespace

BENCHMARK(StartupToTitle)->Unit(benchmark::kMillisecond)->Iterations(7);
