/*
 * Steps a phase through the cycle and turns it into a sample, correcting saw and square steps so
 * each edge spreads over neighbouring samples.
 */
#include "Oscillator.h"

#include <cmath>

#include "Sound.h"

namespace synth {
namespace {

// The polyBLEP residual that rounds off a step at phase 0 over one sample either side.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::Next(double frequency) {
    const double dt = frequency / kSampleRate;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine: value = std::sin(2.0 * kPi * phase_); break;
        case Wave::Triangle: value = 1.0 - 4.0 * std::abs(phase_ - 0.5); break;
        // At phase 0 the residual is -1, so the falling step lands midway, at 0 rather than -1.
        case Wave::Saw: value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
        case Wave::Square: {
            value = phase_ < 0.5 ? 1.0 : -1.0;
            value += PolyBlep(phase_, dt);
            // Shifting by half a cycle brings the falling step to phase 0, where the residual
            // applies.
            value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace synth
