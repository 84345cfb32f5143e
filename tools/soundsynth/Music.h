// The two music loops, written as note lines and played by a few soft instruments
// (marimba melody, ukulele-like chords, round bass, shaker). Each loop's end wraps into its
// start, so it repeats without a seam.
#pragma once

#include "Sound.h"

namespace synth {

class Music {
public:
    static Sound MainMenu();  // bright, 120 beats per minute, 8 bars in C major
    static Sound Barber();    // gentler, 104 beats per minute, 8 bars in G major
};

}  // namespace synth
