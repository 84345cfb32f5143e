#include "Envelope.h"

#include <cmath>

namespace synth {
namespace {
constexpr double kSilenceRatio = 6.9;  // e^-6.9 ≈ 0.001, i.e. -60 dB
}

float Envelope::Level(double t) const {
    if (t < 0.0) return 0.0f;
    if (t < attack_) return static_cast<float>(t / attack_);
    const double sinceAttack = t - attack_;
    const double fall = decay_ > 0.0 ? std::exp(-kSilenceRatio * sinceAttack / decay_) : 0.0;
    return static_cast<float>(sustain_ + (1.0 - sustain_) * fall);
}

float Envelope::At(double t, double held) const {
    const double releaseAt = ReleaseAt(held);
    if (t < releaseAt) return Level(t);
    const double sinceRelease = t - releaseAt;
    if (release_ <= 0.0 || sinceRelease > release_) return 0.0f;
    // The fade ends in a short linear ramp so that the last sample is exactly zero.
    const double fall = std::exp(-kSilenceRatio * sinceRelease / release_) * (1.0 - sinceRelease / release_);
    return static_cast<float>(Level(releaseAt) * fall);
}

}  // namespace synth
