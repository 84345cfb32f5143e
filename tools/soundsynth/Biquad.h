// A second-order filter (the audio EQ cookbook's low-pass, high-pass and band-pass), whose
// frequency can be moved while it runs for sweeps.
#pragma once

namespace synth {

class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    Biquad(Type type, double frequency, double q) : type_(type) { Set(frequency, q); }

    // Centre or corner frequency in hertz, and Q (0.707 = no resonance).
    void Set(double frequency, double q);
    float Process(float x);

private:
    Type type_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;  // normalised by a0
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace synth
