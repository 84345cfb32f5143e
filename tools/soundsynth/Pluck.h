// A plucked string (Karplus-Strong): a burst of noise circulating in a delay line one period
// long, softened a little on every pass, so it rings like a ukulele or harp string.
#pragma once

#include <cstdint>

#include "Sound.h"

namespace synth {

class Pluck {
public:
    // `brightness` 0..1: how much of the pluck's edge survives each pass (higher rings brighter).
    static Sound Play(double frequency, double seconds, double brightness, std::uint32_t seed);
};

}  // namespace synth
