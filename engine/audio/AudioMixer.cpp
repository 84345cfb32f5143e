/*
 * Keeps a table of voices and sums them into stereo buffers. Start adds a voice and returns its
 * id; the other calls look that id up, and for one no longer in the table changes do nothing and
 * queries answer false or 0. Mix adds up the voices, drops those that ended and limits the sum.
 * Find and MixVoice take no lock themselves: their callers must already hold the mutex, which
 * cannot be locked twice.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioMixer::AudioMixer(int outputFrequency) : outputFrequency_(std::max(1, outputFrequency)) {}

AudioMixer::VoiceId AudioMixer::Start(std::shared_ptr<const DecodedAudio> clip, const VoiceSettings& settings,
                                      std::int64_t delayFrames) {
    // An empty clip gets no voice, because MixVoice reads a frame before it compares the position
    // with the length.
    if (!clip || clip->frames() == 0) return kNoVoice;
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    // When the counter wraps round, 0 is skipped because it means "no voice".
    if (nextId_ == kNoVoice) nextId_ = 1;
    v.clip = std::move(clip);
    v.settings = settings;
    v.delayFrames = std::max<std::int64_t>(0, delayFrames);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::Change(VoiceId voice, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->settings = settings;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && !v->ended && !v->settings.paused;
}

bool AudioMixer::IsPaused(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && !v->ended && v->settings.paused;
}

double AudioMixer::Position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    // The position counts clip frames, so 11025 frames into a 22050 Hz clip reads 0.5 s at any
    // pitch.
    return v && !v->ended ? v->position / v->clip->frequency : 0.0;
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::SetMasterGain(float gain) {
    std::lock_guard lock(mutex_);
    masterGain_ = std::clamp(gain, 0.0f, 1.0f);
}

float AudioMixer::masterGain() const {
    std::lock_guard lock(mutex_);
    return masterGain_;
}

void AudioMixer::SetMasterPause(bool paused) {
    std::lock_guard lock(mutex_);
    masterPause_ = paused;
}

bool AudioMixer::masterPause() const {
    std::lock_guard lock(mutex_);
    return masterPause_;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

void AudioMixer::Mix(float* out, int frames) {
    // Voices add to what is in the buffer, so it must start at zero; under master pause these
    // zeros are the output.
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    std::lock_guard lock(mutex_);
    if (!masterPause_) {
        for (Voice& v : voices_) MixVoice(v, out, frames);
        // An ended voice is forgotten: asking about it afterwards reads "not playing".
        std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    }
    for (int i = 0; i < 2 * frames; ++i) out[i] = Limit(out[i]);
}

float AudioMixer::Limit(float sample) {
    const float magnitude = std::fabs(sample);
    if (magnitude <= kLimiterKnee) return sample;
    constexpr float range = kLimiterCeiling - kLimiterKnee;
    // The slope is 1 at the knee, so the bend joins the straight part without a corner. A sum of
    // 0.98 becomes 0.7 + 0.28 x tanh(1), about 0.91.
    const float bent = kLimiterKnee + range * std::tanh((magnitude - kLimiterKnee) / range);
    return std::copysign(std::min(bent, kLimiterCeiling), sample);
}

// The voice's clip is read with linear interpolation between neighbouring frames; a looping
// voice wraps to the start, any other ends on the frame its position passes the clip's end.
void AudioMixer::MixVoice(Voice& v, float* out, int frames) const {
    // Leaving before the loop freezes a paused voice's remaining delay along with its position.
    if (v.ended || v.settings.paused) return;
    const DecodedAudio& clip = *v.clip;
    const int length = clip.frames();
    const int channels = clip.channels;
    const int right = channels > 1 ? 1 : 0;
    // A 22050 Hz clip at pitch 1 steps 0.5 clip frames per output frame at 44100 Hz. A step of 0
    // repeats one frame, and the voice does not end by itself.
    const double step = std::max(0.0f, v.settings.pitch) * clip.frequency / outputFrequency_;
    const float gain = v.settings.gain * masterGain_;
    for (int f = 0; f < frames; ++f) {
        // Counted per output frame, so a voice can begin inside a buffer: a delay of 100 leaves
        // its first 100 frames untouched.
        if (v.delayFrames > 0) {
            --v.delayFrames;
            continue;
        }
        const int i = static_cast<int>(v.position);
        // After the last frame a loop blends into frame 0, which joins the seam; otherwise the
        // last frame blends with itself, which keeps the read inside the samples.
        const int next = i + 1 < length ? i + 1 : (v.settings.loop ? 0 : i);
        const float t = static_cast<float>(v.position - i);
        const float* a = &clip.samples[static_cast<std::size_t>(i) * channels];
        const float* b = &clip.samples[static_cast<std::size_t>(next) * channels];
        out[2 * f] += gain * (a[0] + (b[0] - a[0]) * t);
        out[2 * f + 1] += gain * (a[right] + (b[right] - a[right]) * t);
        v.position += step;
        if (v.position >= length) {
            if (!v.settings.loop) {
                v.ended = true;
                return;
            }
            // Keeps the overshoot, so loops do not drift: in a 100-frame clip 100.5 becomes 0.5.
            // It also handles a step longer than the whole clip.
            v.position = std::fmod(v.position, length);
        }
    }
}

}  // namespace engine
