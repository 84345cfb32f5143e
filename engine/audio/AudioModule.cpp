/*
 * Advances the mixer from one of two clocks: the device's callback, or EndFrame when no device is
 * open.
 */
#include "engine/audio/AudioModule.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

ENGINE_MODULE(AudioModule, 800);

AudioModule::AudioModule(Engine& engine)
    : engine_(engine), mixer_(std::make_shared<AudioMixer>(kOutputFrequency)) {}

void AudioModule::BeginFrame() {
    if (deviceTried_) return;
    // Set before the attempt, so a headless run or a failed open is not tried again each frame.
    deviceTried_ = true;
    if (engine_.options().headless) return;
    // The device is closed in our destructor, before the mixer it renders from goes.
    device_ = AudioDevice::Open(kOutputFrequency, [mixer = mixer_.get()](float* out, int frames) {
        mixer->Mix(out, frames);
    });
}

AudioModule::~AudioModule() { device_.reset(); }

AudioModule* AudioModule::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetModule<AudioModule>() : nullptr;
}

void AudioModule::EndFrame() {
    // With a device, mixing here too would advance the voices twice.
    if (device_) return;
    pendingFrames_ += static_cast<double>(engine_.time().unscaledDeltaTime) * mixer_->outputFrequency();
    const int frames = static_cast<int>(std::floor(pendingFrames_ + 1e-9));
    if (frames <= 0) {
        silentBuffer_.clear();
        return;
    }
    // At 144 frames per second about 306.25 are due: 306 are mixed and 0.25 carries over, so
    // roughly every fourth frame mixes 307.
    pendingFrames_ -= frames;
    silentBuffer_.resize(static_cast<std::size_t>(frames) * 2);
    mixer_->Mix(silentBuffer_.data(), frames);
}

}  // namespace engine
