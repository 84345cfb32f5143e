// A mono sound being built: float samples in -1..1 at 44.1 kHz, with the few whole-buffer
// operations the recipes need (mixing at a time, fades, loudness, seamless loops) and the
// figures used to check a result (peak, RMS, length).
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;  // samples per second
constexpr double kPi = 3.14159265358979323846;

class Sound {
public:
    explicit Sound(double seconds = 0.0);

    int size() const { return static_cast<int>(samples_.size()); }
    double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    float& operator[](int i) { return samples_[static_cast<std::size_t>(i)]; }
    float operator[](int i) const { return samples_[static_cast<std::size_t>(i)]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `other` × gain starting at `atSeconds`, growing this sound when it runs past the end.
    void Mix(const Sound& other, double atSeconds, float gain = 1.0f);
    void Scale(float gain);
    // Linear ramps over the first / last `seconds`, so a sound never starts or stops with a click.
    void FadeIn(double seconds);
    void FadeOut(double seconds);
    // Scales so that the loudest sample is `peak` (0..1).
    void NormalisePeak(float peak);

    // Makes the first `loopSeconds` loop without a seam: the rest (at least `overlapSeconds`)
    // is cross-faded into the start with equal power, for steady textures (buzz, hiss).
    void LoopByCrossfade(double loopSeconds, double overlapSeconds);
    // Makes the first `loopSeconds` loop by adding everything past it onto the start, so the
    // tails of notes ringing over the end carry on after the jump (music).
    void LoopByWrapping(double loopSeconds);

    float Peak() const;
    float Rms() const;

private:
    std::vector<float> samples_;
};

}  // namespace synth
