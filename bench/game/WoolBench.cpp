// The wool's simulation at 300, 1000 and 2500 follicles on the same head: the grooming scene's
// hairpiece thickened with copies of its own follicles, each a little off its original, so the
// wool covers the same band ever more densely. A finger drags the comb, then the clippers,
// then the grower through it, headless with every camera switched off from the first frame on,
// so that the renderer is never opened: nothing is drawn or handed on.
// A frame (1/60 s; a physics step in five frames of six) holds the follicles' sway, the tufts'
// turning, growing and falling, the tool's tracking, the 2D physics with the tool's contacts
// and what the tool does to the wool, and the frame's fixed share (input, particles, the UI's
// logic). The reference is the same scene and drag with the hairpiece emptied: the frame's
// fixed share alone. Building the scenes is not timed.
//
// Rounds interleave the sizes and the reference (the order turns each round), so the
// machine's load falls on all of them alike, and the ratios are taken within the one run.
// Every other frame starts with the caches emptied (64 MB walked, not timed), as the pixel
// work of a drawn frame empties them; in between, the frames find the wool where the frame
// before left it, which a small wool's state fits in whole:
//   frame_ms_N            time a frame with N follicles (N = 0: the reference), caches warm;
//   frame_cpu_ms_N, frame_main_ms_N   its processor time: the process's, the main thread's;
//   wool_ms_N             of which the wool's: frame_ms_N - frame_ms_0;
//   evicted_wool_ms_N     the same after the caches were emptied;
//   wool_2500_over_300, evicted_2500_over_300   the ratios; in proportion to the wool, 8.3.
// Set WOOL_BENCH_QUICK=1 for a short run without the 1000 (CI checks that the benchmark still
// runs), WOOL_BENCH_ONLY=<follicles> to run one size alone (for a profiler), and
// WOOL_BENCH_FRAMES=<frames> for one round of that many frames (for a cache simulator).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/tools/ToolManager.h"
#include "game/wool/HairManager.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Width = 540, Height = 960;
constexpr std::array<int, 4> Follicles = {0, 300, 1000, 2500};  // 0: the reference
constexpr int FullDragFrames = 300, FullRounds = 3;
constexpr int QuickDragFrames = 8, QuickRounds = 1, QuickSkips = 1000;
constexpr std::size_t EvictedBytes = 64 << 20;  // more than the machine's caches
constexpr float CopyJitter = 3.0f;  // hairpiece units (a hundredth of a world unit) a copy sits off its original

bool Quick() { return std::getenv("WOOL_BENCH_QUICK") != nullptr; }

// WOOL_BENCH_FRAMES=<frames>: one round of that many frames; 0 when not asked for.
int AskedFrames() {
    const char* frames = std::getenv("WOOL_BENCH_FRAMES");
    return frames ? std::max(0, std::atoi(frames)) : 0;
}

bool Skipped(int follicles) {
    const char* only = std::getenv("WOOL_BENCH_ONLY");
    return (only && std::atoi(only) != follicles) || (Quick() && follicles == QuickSkips);
}

// Sweeps over the wool's top and down both sides, screen pixels of the 540 x 960 screen.
engine::Vector2 FingerAt(int frame) {
    const float t = static_cast<float>(frame) / 30.0f;
    return {270.0f + 210.0f * std::sin(t * 1.3f), 650.0f + 120.0f * std::sin(t * 0.5f)};
}

// The tool in hand at a frame: the comb for the first half, then the clippers, then the grower.
const char* ToolAt(int frame, int frames) {
    if (frame < frames / 2) return "Comb";
    return frame < frames * 3 / 4 ? "Clippers" : "Grower";
}

// Switches every camera off after the frame's updates, before anything is drawn: the grooming
// stage switches the scene's cameras on as it starts.
class CamerasOff final : public engine::Component {
public:
    void LateUpdate() override {
        for (engine::Camera* camera : engine::Camera::allCameras()) camera->SetEnabled(false);
    }
};

class Wool {
public:
    explicit Wool(int follicles) {
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = (std::filesystem::temp_directory_path() / "woolgame-bench-wool").string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine::Screen::SetSize(Width, Height);
        engine::Random::Seed(1);
        engine::SceneManager::LoadSceneNow("grooming");
        Thicken(follicles);
        engine::GameObject::Create("CamerasOff")->AddComponent<CamerasOff>();
        engine_->RunFrames(2, FrameSeconds);  // the hairpiece is built in the first
        input().MouseMove(FingerAt(0));
        input().MouseButtonDown(0);
    }

    int follicles() const { return static_cast<int>(game::HairManager::sInst->folicles.size()); }

    // Kept out of line, so that a profiler can count the timed frames alone by this name.
    [[gnu::noinline]] void Frame(int frame, int frames) {
        const char* tool = ToolAt(frame, frames);
        if (frame == 0 || tool != ToolAt(frame - 1, frames)) game::ToolManager::sInst->ToolSelect(tool);
        input().MouseMove(FingerAt(frame));
        engine_->RunFrames(1, FrameSeconds);
    }

private:
    static engine::InputState& input() { return engine::InputModule::Current()->state(); }

    // Copies of the scene's follicles, in turn, until the hairpiece holds `count`; fewer
    // than the scene's: the first `count` of them.
    static void Thicken(int count) {
        engine::Transform* hairpiece = game::HairManager::sInst->hairpiece->transform();
        const engine::Transform::Children originals = hairpiece->children();
        for (auto i = static_cast<std::size_t>(count); i < originals.size(); ++i) {
            engine::Object::DestroyImmediate(originals[i]->gameObject());
        }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> jitter(-CopyJitter, CopyJitter);
        for (int i = static_cast<int>(originals.size()); i < count; ++i) {
            const engine::Transform& original = *originals[i % originals.size()];
            engine::GameObject* copy = engine::Instantiate(*original.gameObject(), hairpiece, false);
            copy->SetName("Folicle" + std::to_string(i));
            const engine::Vector3 place = original.localPosition();
            copy->transform()->SetLocalPosition({place.x + jitter(random), place.y + jitter(random), place.z});
        }
    }

    std::unique_ptr<engine::Engine> engine_;
};

// Walks a buffer larger than the caches, one write a cache line, so that the next frame finds
// nothing of the wool there.
void EmptyCaches() {
    static std::vector<char> buffer(EvictedBytes);
    constexpr std::size_t CacheLine = 64;
    for (std::size_t i = 0; i < buffer.size(); i += CacheLine) ++buffer[i];
    benchmark::DoNotOptimize(buffer.data());
}

void WoolDrag(benchmark::State& state) {
    const int asked = AskedFrames();
    const int frames = asked > 0 ? asked : Quick() ? QuickDragFrames : FullDragFrames;
    const int rounds = asked > 0 ? 1 : Quick() ? QuickRounds : FullRounds;
    std::array<bench::Spent, Follicles.size()> warm{}, evicted{};
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t k = 0; k < Follicles.size(); ++k) {
                const std::size_t size = round % 2 == 0 ? k : Follicles.size() - 1 - k;
                if (Skipped(Follicles[size])) continue;
                Wool wool(Follicles[size]);
                if (wool.follicles() != Follicles[size]) state.SkipWithError("the hairpiece did not thicken");
                for (int f = 0; f < frames; ++f) {
                    const bool emptied = f % 2 == 1;
                    if (emptied) EmptyCaches();
                    (emptied ? evicted : warm)[size].Time([&] { wool.Frame(f, frames); });
                }
            }
        }
    }
    clocks.Stop();
    const double perSize = static_cast<double>(state.iterations()) * rounds * (frames / 2);
    for (std::size_t size = 0; size < Follicles.size(); ++size) {
        if (Skipped(Follicles[size])) continue;
        const std::string n = std::to_string(Follicles[size]);
        state.counters["frame_ms_" + n] = warm[size].wallMs / perSize;
        state.counters["frame_cpu_ms_" + n] = warm[size].processMs / perSize;
        state.counters["frame_main_ms_" + n] = warm[size].mainMs / perSize;
        if (size == 0 || Skipped(0)) continue;
        state.counters["wool_ms_" + n] = (warm[size].wallMs - warm[0].wallMs) / perSize;
        state.counters["evicted_wool_ms_" + n] = (evicted[size].wallMs - evicted[0].wallMs) / perSize;
    }
    if (!Skipped(0) && !Skipped(300) && !Skipped(2500)) {
        auto over = [](const auto& spent) {
            return (spent[3].wallMs - spent[0].wallMs) / (spent[1].wallMs - spent[0].wallMs);
        };
        state.counters["wool_2500_over_300"] = over(warm);
        state.counters["evicted_2500_over_300"] = over(evicted);
    }
    state.SetLabel("headless, cameras off, renderer never opened: nothing drawn");
}

}  // namespace

BENCHMARK(WoolDrag)->Unit(benchmark::kMillisecond)->Iterations(1);
