/*
 * Renders single notes and events, sample by sample, into a fresh buffer. Mallet, Bell and Bloop
 * shape theirs with a short attack ramp, an exponential decay and a closing fade, while Tone and
 * NoiseBurst take length and shape from the caller's envelope. Phase, noise and filter objects are
 * local, so notes share no state.
 */
#include "Voices.h"

#include <cmath>

#include "Noise.h"

namespace synth {

Sound Mallet(double frequency, double seconds, double brightness) {
    Sound out(seconds);
    constexpr double kAttack = 0.002;          // seconds: a mallet's soft edge
    constexpr double kToneRatio = 3.93;        // a tuned marimba bar's second mode
    // Time for the body to fall to 1/e: about 0.22 s at 880 Hz but 0.17 s at 1760 Hz.
    const double ring = 0.12 + 90.0 / frequency;  // low bars ring longer
    for (int i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / kAttack);
        const double body = std::sin(2 * kPi * frequency * t) * std::exp(-t / ring);
        const double tock = std::sin(2 * kPi * frequency * kToneRatio * t) * std::exp(-t / 0.018);
        out[i] = static_cast<float>(attack * (body + brightness * tock));
    }
    // A 0.25 s note at 1760 Hz still has about 23% of its body left here, which would click if cut
    // off.
    out.FadeOut(std::min(0.03, seconds / 3));
    return out;
}

Sound Bell(double frequency, double seconds, const std::vector<Partial>& partials) {
    Sound out(seconds);
    for (int i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.001);
        double v = 0.0;
        for (const Partial& p : partials) {
            // exp(-6.9) is about 0.001, so `ringSeconds` is the time a partial takes to fall by 60
            // dB.
            v += p.level * std::sin(2 * kPi * frequency * p.ratio * t) * std::exp(-6.9 * t / p.ringSeconds);
        }
        out[i] = static_cast<float>(attack * v);
    }
    out.FadeOut(std::min(0.05, seconds / 3));
    return out;
}

Sound Tone(Oscillator::Wave wave, double frequency, double held, const Envelope& envelope) {
    Sound out(envelope.Length(held));
    Oscillator osc(wave);
    for (int i = 0; i < out.size(); ++i) {
        out[i] = osc.Next(frequency) * envelope.At(static_cast<double>(i) / kSampleRate, held);
    }
    return out;
}

Sound NoiseBurst(std::uint32_t seed, double held, const Envelope& envelope, Biquad::Type type, double fromHz,
                 double toHz, double q) {
    Sound out(envelope.Length(held));
    Noise noise(seed);
    Biquad filter(type, fromHz, q);
    for (int i = 0; i < out.size(); ++i) {
        // Both frequencies must be above zero for the ratio below; 6000 to 9500 Hz passes about
        // 7550 Hz halfway.
        const double along = static_cast<double>(i) / out.size();
        // Sweep on a log scale, so it moves evenly through the octaves.
        filter.Set(fromHz * std::pow(toHz / fromHz, along), q);
        out[i] = filter.Process(noise.Next()) * envelope.At(static_cast<double>(i) / kSampleRate, held);
    }
    return out;
}

Sound Bloop(double frequency, double seconds) {
    Sound out(seconds);
    double phase = 0.0;
    for (int i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = t / seconds;
        // Summing the phase keeps the wave continuous while the pitch climbs towards 2.6 times
        // `frequency`: 500 Hz ends near 1300 Hz.
        phase += frequency * (1.0 + 1.6 * along) / kSampleRate;
        const double attack = std::min(1.0, t / 0.003);
        out[i] = static_cast<float>(attack * std::sin(2 * kPi * phase) * std::exp(-4.5 * along));
    }
    out.FadeOut(std::min(0.008, seconds / 4));
    return out;
}

}  // namespace synth
