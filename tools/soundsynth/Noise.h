// White noise from a small seeded generator (xorshift32), so every build writes the same files.
#pragma once

#include <cstdint>

namespace synth {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    // Uniform in -1..1.
    float Next() { return Uniform() * 2.0f - 1.0f; }
    // Uniform in 0..1.
    float Uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    // Uniform in lo..hi.
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint32_t state_;
};

}  // namespace synth
