// SDL's audio output, opened for stereo 32-bit floats at one rate. The callback runs on
// SDL's audio thread and only calls the render function it was given (the mixer). This
// is the one audio file that speaks to SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class AudioDevice {
public:
    using Render = std::function<void(float* stereo, int frames)>;

    // Opens the default output; nothing, with one console line, when there is none.
    static std::unique_ptr<AudioDevice> Open(int frequency, Render render);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice() = default;
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t id_ = 0;
    Render render_;
};

}  // namespace engine
