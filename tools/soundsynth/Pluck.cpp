#include "Pluck.h"

#include <algorithm>
#include <vector>

#include "Biquad.h"
#include "Noise.h"

namespace synth {

Sound Pluck::Play(double frequency, double seconds, double brightness, std::uint32_t seed) {
    Sound out(seconds);
    const int period = std::max(2, static_cast<int>(kSampleRate / frequency + 0.5));
    std::vector<float> line(static_cast<std::size_t>(period));
    // A low-passed burst makes a softer, rounder pluck than raw white noise.
    Noise noise(seed);
    Biquad soften(Biquad::Type::LowPass, frequency * 6.0, 0.707);
    for (float& s : line) s = soften.Process(noise.Next());
    const auto keep = static_cast<float>(0.5 + 0.5 * std::clamp(brightness, 0.0, 1.0));
    size_t at = 0;
    float previous = 0.0f;
    for (int i = 0; i < out.size(); ++i) {
        const float current = line[at];
        out[i] = current;
        // Averaging neighbours is the string's damping; `keep` weights toward the newer sample.
        line[at] = 0.996f * (keep * current + (1.0f - keep) * previous);
        previous = current;
        at = (at + 1) % line.size();
    }
    out.FadeOut(std::min(0.05, seconds / 4));
    return out;
}

}  // namespace synth
