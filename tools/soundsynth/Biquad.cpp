/*
 * Turns a frequency and Q into filter coefficients, then filters one sample per call from the last
 * two inputs and outputs. Set leaves that history alone, so a sweep can call it between samples.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Sound.h"

namespace synth {

void Biquad::Set(double frequency, double q) {
    // Stays below half the sample rate, so sin(w) is positive; q must not be zero, as alpha
    // divides by it.
    frequency = std::clamp(frequency, 10.0, kSampleRate * 0.45);
    const double w = 2.0 * kPi * frequency / kSampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
        case Type::LowPass:
            b0 = (1 - cosw) / 2;
            b1 = 1 - cosw;
            b2 = (1 - cosw) / 2;
            break;
        case Type::HighPass:
            b0 = (1 + cosw) / 2;
            b1 = -(1 + cosw);
            b2 = (1 + cosw) / 2;
            break;
        case Type::BandPass:  // 0 dB at the centre
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cosw / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first, or x1_ would be lost.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace synth
