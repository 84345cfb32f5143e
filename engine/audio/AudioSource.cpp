/*
 * Plays a clip as at most one mixer voice at a time. The Play variants turn their delay into
 * output frames and go through Start, which ends the previous voice first. The source keeps a weak
 * reference to the mixer and the voice's id, so playing state and time are asked of the mixer, and
 * LateUpdate sends it the current field values.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Console.h"
#include "engine/reflect/TypeDescription.h"

namespace engine {

REGISTER_COMPONENT(AudioSource) {
    d.Field("clip", &AudioSource::clip);
    d.Field("volume", &AudioSource::volume);
    d.Field("pitch", &AudioSource::pitch);
    d.Field("loop", &AudioSource::loop);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Field("mute", &AudioSource::mute);
    // Play is overloaded; the cast picks the form without a delay.
    d.Operation("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play));
    d.Operation("PlayDelayed", &AudioSource::PlayDelayed);
    d.Operation("Stop", &AudioSource::Stop);
    d.Operation("Pause", &AudioSource::Pause);
    d.Operation("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() { Start(0); }

void AudioSource::Play(std::uint64_t delaySamples) {
    AudioModule* module = AudioModule::Current();
    const int rate = module ? module->mixer()->outputFrequency() : AudioModule::kOutputFrequency;
    // At an output rate of 48000 Hz, 22050 samples would become 24000 frames, still half a second.
    Start(static_cast<std::int64_t>(static_cast<double>(delaySamples) * rate / kDelayReferenceFrequency));
}

void AudioSource::PlayDelayed(float delaySeconds) {
    AudioModule* module = AudioModule::Current();
    const int rate = module ? module->mixer()->outputFrequency() : AudioModule::kOutputFrequency;
    Start(static_cast<std::int64_t>(std::llround(std::max(0.0f, delaySeconds) * rate)));
}

void AudioSource::Start(std::int64_t delayOutputFrames) {
    // Comes before the checks, so Play without a usable clip still ends the old sound.
    Stop();
    AudioModule* module = AudioModule::Current();
    if (!module || !clip) return;
    std::shared_ptr<const DecodedAudio> data = clip->Data();
    if (!data) return;  // the clip said why
    mixer_ = module->mixer();
    // The voice shares ownership of the samples, so assigning another clip later does not disturb
    // it.
    voice_ = module->mixer()->Start(std::move(data), Settings(false), delayOutputFrames);
}

void AudioSource::Stop() {
    if (auto mixer = Mixer()) mixer->Stop(voice_);
    voice_ = AudioMixer::kNoVoice;
    paused_ = false;
}

void AudioSource::Pause() {
    auto mixer = Mixer();
    // A voice still waiting for its delayed start counts as playing, so it can be paused too.
    if (!mixer || !mixer->IsPlaying(voice_)) return;
    paused_ = true;
    mixer->Change(voice_, Settings(true));
}

void AudioSource::UnPause() {
    auto mixer = Mixer();
    if (!mixer || !paused_) return;
    paused_ = false;
    mixer->Change(voice_, Settings(false));
}

bool AudioSource::isPlaying() const {
    auto mixer = Mixer();
    return mixer && mixer->IsPlaying(voice_);
}

float AudioSource::time() const {
    auto mixer = Mixer();
    return mixer ? static_cast<float>(mixer->Position(voice_)) : 0.0f;
}

VoiceSettings AudioSource::Settings(bool paused) const {
    return {mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f), pitch, loop, paused};
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::LateUpdate() {
    // Change replaces all settings at once, so the pause state must be sent again or a paused
    // voice would resume.
    if (auto mixer = Mixer(); mixer && voice_ != AudioMixer::kNoVoice) mixer->Change(voice_, Settings(paused_));
}

// The voice lives in the mixer and would sound on after the component is disabled.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
