// Writes a sound as a RIFF WAVE file: PCM, 16 bits, mono, 44.1 kHz.
#pragma once

#include <string>

#include "Sound.h"

namespace synth {

class WavFile {
public:
    // False (and a reason in `error`) when the file cannot be written.
    static bool Write(const std::string& path, const Sound& sound, std::string& error);
};

}  // namespace synth
