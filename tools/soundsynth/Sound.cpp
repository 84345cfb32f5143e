/*
 * Holds a mono sample buffer and edits it in place, converting times in seconds to sample counts.
 * Mixing can lengthen the buffer, the two loop operations shorten it, and fades and scaling change
 * only levels. These edits compound, so order matters: a mix added after normalising can shift the
 * peak again.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace synth {

Sound::Sound(double seconds) : samples_(static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate + 0.5), 0.0f) {}

void Sound::Mix(const Sound& other, double atSeconds, float gain) {
    const int start = static_cast<int>(std::lround(atSeconds * kSampleRate));
    // A sound starting before time zero is dropped whole, not trimmed.
    if (start < 0) return;
    const size_t end = static_cast<std::size_t>(start + other.size());
    if (end > samples_.size()) samples_.resize(end, 0.0f);
    for (int i = 0; i < other.size(); ++i) samples_[static_cast<std::size_t>(start + i)] += other[i] * gain;
}

void Sound::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void Sound::FadeIn(double seconds) {
    const int n = std::min(size(), static_cast<int>(seconds * kSampleRate));
    // The gain starts at exactly 0 and stays just below 1; an empty buffer gives n = 0, so nothing
    // is divided.
    for (int i = 0; i < n; ++i) samples_[static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(n);
}

void Sound::FadeOut(double seconds) {
    const int n = std::min(size(), static_cast<int>(seconds * kSampleRate));
    for (int i = 0; i < n; ++i) {
        samples_[static_cast<std::size_t>(size() - 1 - i)] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

void Sound::NormalisePeak(float peak) {
    const float loudest = Peak();
    if (loudest > 0.0f) Scale(peak / loudest);
}

void Sound::LoopByCrossfade(double loopSeconds, double overlapSeconds) {
    const int loop = static_cast<int>(std::lround(loopSeconds * kSampleRate));
    // The overlap can't exceed what follows the loop: 1.8 s looped at 1.5 s leaves 13230 samples,
    // just enough for 0.3 s.
    const int overlap = std::min(static_cast<int>(overlapSeconds * kSampleRate), size() - loop);
    if (loop <= 0 || overlap <= 0) return;
    for (int i = 0; i < overlap; ++i) {
        // At the seam the tail (which follows the loop's end) takes over from the head.
        const double t = (i + 0.5) / overlap;
        // Sine and cosine squared sum to 1, which holds the power of unrelated noise level through
        // the fade.
        const auto in = static_cast<float>(std::sin(t * kPi / 2));
        const auto out = static_cast<float>(std::cos(t * kPi / 2));
        samples_[static_cast<std::size_t>(i)] = samples_[static_cast<std::size_t>(i)] * in +
                                           samples_[static_cast<std::size_t>(loop + i)] * out;
    }
    samples_.resize(static_cast<std::size_t>(loop));
}

void Sound::LoopByWrapping(double loopSeconds) {
    const int loop = static_cast<int>(std::lround(loopSeconds * kSampleRate));
    if (loop <= 0 || loop >= size()) return;
    // The modulo folds a tail longer than the loop round more than once; reads stay at or past
    // `loop`, so no folded sample is read again.
    for (int i = loop; i < size(); ++i) samples_[static_cast<std::size_t>(i % loop)] += samples_[static_cast<std::size_t>(i)];
    samples_.resize(static_cast<std::size_t>(loop));
}

float Sound::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

float Sound::Rms() const {
    if (samples_.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

}  // namespace synth
