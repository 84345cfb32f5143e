// The frequencies of the 88 piano keys, A0 to C8, by note name, for pitch shifting. A name
// is a letter a..g, an optional accidental "s" (sharp) or "f" (flat) and the octave digit;
// each black key answers to both its names ("as0" and "bf0"). Frequencies are equal-tempered
// with A4 = 440 Hz, rounded to six significant digits. Names are matched in lower case.
#pragma once

#include <string_view>

namespace lib {

class NoteTable {
public:
    static constexpr int kKeys = 88;
    static constexpr int kNames = 124;  // every key, and the black keys a second time
    static constexpr double kConcertA = 440.0;  // Hz, key 49
    static constexpr int kConcertAKey = 49;

    // The frequency in Hz, or 0 for a name not in the table.
    static float Hz(std::string_view note);
    // The frequency of piano key 1 (A0) .. 88 (C8), or 0 outside that range.
    static float KeyHz(int key);
    static int NameCount();
};

}  // namespace lib
