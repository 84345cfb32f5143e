/*
 * Connects a render function to SDL's default output. Open stores the function, requests a stereo
 * float stream and starts it; SDL then calls back for each buffer until the destructor closes the
 * stream. Whatever the render function refers to must live at least that long.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "engine/core/Console.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;  // frames per callback: about 23 ms at 44.1 kHz

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(int frequency, Render render) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Console::LogWarning(std::string("Audio: no audio system (") + SDL_GetError() + "); sound runs silently");
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    // Set before the device opens, because the audio thread reads it as soon as playback starts.
    device->render_ = std::move(render);
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &AudioDevice::Callback;
    want.userdata = device.get();
    // No allowed changes: SDL converts our format to the hardware's when they differ.
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device->id_ == 0) {
        Console::LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "); sound runs silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, so no callback arrives until this call.
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    // A stereo frame is two 4-byte floats: 8192 bytes make 1024 frames.
    static_cast<AudioDevice*>(self)->render_(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
