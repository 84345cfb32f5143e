// Small instruments shared by the effect recipes and the music: each renders one note or
// event into a fresh sound, ready to be mixed at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "Biquad.h"
#include "Envelope.h"
#include "Oscillator.h"
#include "Sound.h"

namespace synth {

// A soft marimba note: the fundamental plus a quickly fading fourth-harmonic "tock".
Sound Mallet(double frequency, double seconds, double brightness = 0.3);

// A struck bell: inharmonic partials (ratios to `frequency`) with their own levels and
// ring times in seconds.
struct Partial {
    double ratio, level, ringSeconds;
};
Sound Bell(double frequency, double seconds, const std::vector<Partial>& partials);

// One waveform note shaped by an envelope, held `held` seconds.
Sound Tone(Oscillator::Wave wave, double frequency, double held, const Envelope& envelope);

// Filtered noise shaped by an envelope; the filter's frequency may sweep from `fromHz` to `toHz`.
Sound NoiseBurst(std::uint32_t seed, double held, const Envelope& envelope, Biquad::Type type, double fromHz,
                 double toHz, double q);

// One bubble: a sine whose pitch rises as the bubble closes, fading fast.
Sound Bloop(double frequency, double seconds);

}  // namespace synth
