/*
 * Forwards the static volume and pause settings to the current module's mixer, which holds the
 * values, so all listeners share one state.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"
#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(AudioListener) {}

float AudioListener::volume() {
    AudioModule* module = AudioModule::Current();
    return module ? module->mixer()->masterGain() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    // Without a module the value is dropped, not kept for later; the mixer clamps it to 0..1.
    if (AudioModule* module = AudioModule::Current()) module->mixer()->SetMasterGain(volume);
}

bool AudioListener::pause() {
    AudioModule* module = AudioModule::Current();
    return module && module->mixer()->masterPause();
}

void AudioListener::SetPause(bool paused) {
    if (AudioModule* module = AudioModule::Current()) module->mixer()->SetMasterPause(paused);
}

}  // namespace engine
