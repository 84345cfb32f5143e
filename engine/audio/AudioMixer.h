// Our own small mixer: voices (one per playing source) summed into interleaved stereo
// floats at the output rate. Each voice steps through its clip at
// pitch x clip rate / output rate frames per output frame, so one linear resampler serves
// both pitch and clips recorded at other rates. A voice may wait a number of output frames
// before it sounds (a delayed start), loop, pause, and ends by itself when its clip runs out.
// The sum passes a soft limiter: untouched up to a knee, then bent smoothly towards a ceiling
// below full scale, so loud moments (many sounds at once) never reach +-1.0 or clip hard.
//
// Threads: the voice table sits behind one mutex. The audio device's callback holds it
// only while it mixes one buffer; the main thread holds it to start, change or ask about a
// voice. Without a device the engine's clock calls Mix itself, so nothing else differs.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioDecoder.h"

namespace engine {

struct VoiceSettings {
    float gain = 1.0f;   // 0..1 (volume, 0 when muted)
    float pitch = 1.0f;  // playback speed factor; below 0 counts as 0
    bool loop = false;
    bool paused = false;
};

class AudioMixer {
public:
    using VoiceId = std::uint32_t;
    static constexpr VoiceId kNoVoice = 0;

    explicit AudioMixer(int outputFrequency);

    int outputFrequency() const { return outputFrequency_; }

    // Starts a voice that waits `delayFrames` output frames, then plays `clip` from the start.
    VoiceId Start(std::shared_ptr<const DecodedAudio> clip, const VoiceSettings& settings, std::int64_t delayFrames = 0);
    void Stop(VoiceId voice);
    void Change(VoiceId voice, const VoiceSettings& settings);

    // Whether the voice is waiting for its start or sounding (a paused voice is not playing).
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // Seconds into the clip (0 while waiting, and once the voice has ended).
    double Position(VoiceId voice) const;
    int VoiceCount() const;

    // Listener settings: a gain on the whole mix (0..1) and a pause that freezes every voice
    // where it stands without ending it.
    void SetMasterGain(float gain);
    float masterGain() const;
    void SetMasterPause(bool paused);
    bool masterPause() const;

    // Writes `frames` stereo frames (2 x frames floats) and advances every voice.
    void Mix(float* out, int frames);

    static constexpr float kLimiterKnee = 0.7f;      // sums up to this pass unchanged
    static constexpr float kLimiterCeiling = 0.98f;  // no output sample goes beyond this
    // The limiter's curve: the identity up to the knee, then a tanh bend that meets the
    // ceiling only at infinity (and in float precision for very loud sums).
    static float Limit(float sample);

private:
    struct Voice {
        VoiceId id = kNoVoice;
        std::shared_ptr<const DecodedAudio> clip;
        VoiceSettings settings;
        std::int64_t delayFrames = 0;
        double position = 0.0;  // in clip frames
        bool ended = false;
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    void MixVoice(Voice& voice, float* out, int frames) const;

    const int outputFrequency_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterGain_ = 1.0f;
    bool masterPause_ = false;
};

}  // namespace engine
