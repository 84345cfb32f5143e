// A component that plays one clip through the mixer: now, after a delay, looped, paused and
// resumed. All sources play at the listener (no positional sound). Changes to volume,
// pitch, loop and mute reach a playing voice at the source's late tick.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    // Delays given in samples count at this rate, whatever the clip's or the output's rate.
    static constexpr int kDelayReferenceFrequency = 44100;  // Hz

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;      // 0..1, default 1
    float pitch = 1.0f;       // speed factor, default 1; 2 plays an octave up in half the time
    bool loop = false;
    bool playOnAwake = true;  // starts when the component is enabled, if it has a clip
    bool mute = false;        // silent, but the clip keeps playing

    // Plays the clip from the start (restarting it if it plays).
    void Play();
    // Plays after `delaySamples` samples at the 44.1 kHz reference rate.
    void Play(std::uint64_t delaySamples);
    void PlayDelayed(float delaySeconds);
    void Stop();
    void Pause();
    void UnPause();
    // Waiting for its delayed start or sounding; false when paused, stopped or ended.
    bool isPlaying() const;
    // Seconds into the clip; 0 when not started or ended.
    float time() const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Start(std::int64_t delayOutputFrames);
    VoiceSettings Settings(bool paused) const;
    std::shared_ptr<AudioMixer> Mixer() const { return mixer_.lock(); }

    std::weak_ptr<AudioMixer> mixer_;  // the mixer of the voice below; may outlive neither
    AudioMixer::VoiceId voice_ = AudioMixer::kNoVoice;
    bool paused_ = false;
};

}  // namespace engine
