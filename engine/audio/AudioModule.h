// The audio engine module: owns the mixer and, in a windowed run, SDL's audio device that
// pulls the mix on its own thread. Headless, or when no device opens, the mixer runs on the
// engine's clock instead: at the end of each frame it mixes as many frames as the frame's
// real time lasted (into a buffer nobody hears), so clips still end on time and sources
// stop reporting isPlaying when they do. A missing device is one console line, never an end.
// The device opens at the first frame, so a run that ends before it (no window) opens none.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioDevice;

class AudioModule : public EngineModule {
public:
    static constexpr int kOutputFrequency = 44100;  // Hz

    explicit AudioModule(Engine& engine);
    ~AudioModule() override;

    // The running engine's module, or nullptr when there is no engine.
    static AudioModule* Current();

    const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }
    bool hasDevice() const { return device_ != nullptr; }
    // What the silent clock mixed at the end of the last frame (interleaved stereo), so a
    // run without a device can still listen to what a device would have played. Empty
    // with a device.
    const std::vector<float>& lastSilentMix() const { return silentBuffer_; }

    void BeginFrame() override;
    void EndFrame() override;

private:
    Engine& engine_;
    std::shared_ptr<AudioMixer> mixer_;
    std::unique_ptr<AudioDevice> device_;
    bool deviceTried_ = false;    // the device is opened once, at the first frame
    double pendingFrames_ = 0.0;  // the silent clock's fraction of a frame carried over
    std::vector<float> silentBuffer_;
};

}  // namespace engine
