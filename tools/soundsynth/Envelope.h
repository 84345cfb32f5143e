// An attack / decay / sustain / release loudness envelope. The attack rises linearly; decay
// and release fall exponentially (as struck and plucked things do), reaching about -60 dB
// at the end of their time.
#pragma once

namespace synth {

class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release)
        : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}

    // Loudness 0..1 at `t` seconds after the note starts, for a note held `held` seconds.
    // A note always finishes its attack, so a tap (held 0) still sounds.
    float At(double t, double held) const;
    // Seconds until the envelope is silent for a note held `held` seconds.
    double Length(double held) const { return ReleaseAt(held) + release_; }

private:
    double ReleaseAt(double held) const { return held > attack_ ? held : attack_; }
    float Level(double t) const;  // while held

    double attack_;   // seconds
    double decay_;    // seconds from full level down to the sustain level
    double sustain_;  // 0..1
    double release_;  // seconds after the note is let go
};

}  // namespace synth
