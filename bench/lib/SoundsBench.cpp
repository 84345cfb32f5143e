// The sound service's cost per second of audio: 32 instances of the game's effects, looped,
// each fading up and down all the time (a new fade from each fade's completion). One second
// is 60 frames of: the service's per-frame tick (fades, volumes to the sources), the sources
// handing their settings to the mixer (their late tick), and the mixer writing the frame's
// 735 stereo samples at 44.1 kHz.
//
// Interleaved in the same run, the reference for this shape of work: a plain loop that adds
// the same 32 clips into the same buffer with one gain per clip and frame (nearest sample,
// no resampling, no voice table, no lock). Counters per iteration (one second of audio):
//   fraction          the service and mixer's time / the second of audio they made (target < 0.02)
//   plain_fraction    the reference's time / the same second
//   ratio             fraction / plain_fraction
// Left out: the audio device's thread and hand-over, decoding (every clip is decoded before
// timing starts), and drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/Clocks.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ServiceResets.h"
#include "engine/scene/GameObject.h"
#include "lib/sounds/Sounds.h"

namespace {

constexpr int kInstances = 32;
constexpr int kFramesPerSecond = 60;
constexpr int kOutputFrequency = engine::AudioModule::kOutputFrequency;
constexpr int kFramesPerBlock = kOutputFrequency / kFramesPerSecond;  // 735
constexpr float kFadeSeconds = 0.7f;
constexpr float kLow = 0.2f, kHigh = 1.0f;
const char* const kClips[] = {"sfx_clippers_idle", "sfx_hairspray",  "sfx_hairdryer",   "sfx_bubbles",
                              "sfx_towel_dry",     "sfx_combing",    "sfx_tool_swipe",  "sfx_bell_on_door"};

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Keeps one instance fading between two volumes: each fade's end starts the next.
struct Fader {
    lib::Sounds::Instance instance;
    bool up = false;
    void Next() {
        up = !up;
        lib::Sounds::Fade(instance, up ? kHigh : kLow, kFadeSeconds, 0.0f, false,
                          lib::Action::Of(this, &Fader::Next, "Next"));
    }
};

// The reference: the clips' samples summed with a gain each, as little as mixing can be.
struct PlainSum {
    std::vector<std::shared_ptr<const engine::DecodedAudio>> clips;
    std::vector<std::size_t> positions;
    void Block(float* out, int frames, float gain) {
        std::fill(out, out + 2 * frames, 0.0f);
        for (std::size_t c = 0; c < clips.size(); ++c) {
            const engine::DecodedAudio& clip = *clips[c];
            const std::size_t length = static_cast<std::size_t>(clip.frames());
            for (int f = 0; f < frames; ++f) {
                const float sample = gain * clip.samples[positions[c] * static_cast<std::size_t>(clip.channels)];
                out[2 * f] += sample;
                out[2 * f + 1] += sample;
                if (++positions[c] == length) positions[c] = 0;
            }
        }
    }
};

void BM_Sounds32InstancesWithFades(benchmark::State& state) {
    engine::ServiceResets::ResetAll();
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = (std::filesystem::temp_directory_path() / "woolgame-bench-sounds").string();
    engine::Engine engine(options);
    engine::GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
    for (const char* id : kClips) lib::Sounds::Register(id);
    std::vector<std::unique_ptr<Fader>> faders;
    PlainSum plain;
    for (int i = 0; i < kInstances; ++i) {
        const char* id = kClips[i % std::size(kClips)];
        auto fader = std::make_unique<Fader>();
        fader->instance = lib::Sounds::Play(id, kLow, true);
        if (!fader->instance || !fader->instance->clip) {
            state.SkipWithError("the game's sounds are not in the runtime folder");
            return;
        }
        fader->Next();
        plain.clips.push_back(fader->instance->clip->Data());
        plain.positions.push_back(0);
        faders.push_back(std::move(fader));
    }
    const std::shared_ptr<engine::AudioMixer> mixer = engine::AudioModule::Current()->mixer();
    std::vector<float> block(2 * kFramesPerBlock);
    double serviceSeconds = 0.0, plainSeconds = 0.0;
    long seconds = 0;
    bench::LoopClocks clocks(state);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            engine.time().time += 1.0 / kFramesPerSecond;
            lib::Sounds::SoundsOnUpdate();
            for (const lib::Sounds::Instance& instance : lib::Sounds::playing()) instance->audioSource->LateUpdate();
            mixer->Mix(block.data(), kFramesPerBlock);
        }
        serviceSeconds += Seconds(start);
        benchmark::DoNotOptimize(block.data());
        const Clock::time_point plainStart = Clock::now();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            plain.Block(block.data(), kFramesPerBlock, std::sin(static_cast<float>(frame)) * 0.5f + 0.5f);
        }
        plainSeconds += Seconds(plainStart);
        benchmark::DoNotOptimize(block.data());
        ++seconds;
    }
    clocks.Stop();
    if (lib::Sounds::playing().size() != static_cast<std::size_t>(kInstances)) state.SkipWithError("an instance ended");
    state.counters["fraction"] = serviceSeconds / static_cast<double>(seconds);
    state.counters["plain_fraction"] = plainSeconds / static_cast<double>(seconds);
    state.counters["ratio"] = serviceSeconds / plainSeconds;
    state.SetLabel("per second of audio; leaves out the device thread, decoding and drawing");
    engine::ServiceResets::ResetAll();
    faders.clear();
}
BENCHMARK(BM_Sounds32InstancesWithFades)->Unit(benchmark::kMillisecond);

}  // namespace
