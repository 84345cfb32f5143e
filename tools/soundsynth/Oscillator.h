// A periodic waveform at a frequency that may change every sample (for sweeps and vibrato).
// Saw and square are band-limited with polyBLEP corrections, so high notes do not alias
// into a harsh fizz.
#pragma once

namespace synth {

class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square };

    explicit Oscillator(Wave wave, double startPhase = 0.0) : wave_(wave), phase_(startPhase) {}

    // The next sample (-1..1) at `frequency` hertz.
    float Next(double frequency);

private:
    Wave wave_;
    double phase_;  // 0..1 through the cycle
};

}  // namespace synth
