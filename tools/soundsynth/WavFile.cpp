/*
 * Writes a 44-byte header and then the samples, each number going out low byte first whatever the
 * host's byte order; the sizes are worked out from the sample count beforehand, so the header
 * needs no patching afterwards.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {
namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WavFile::Write(const std::string& path, const Sound& sound, std::string& error) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(sound.size()) * kBlockAlign;

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open '" + path + "' for writing";
        return false;
    }
    out.write("RIFF", 4);
    // The RIFF size leaves out its own tag and length: 36 more header bytes plus the samples, so
    // 100 samples give 236.
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, kChannels);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * kBlockAlign);
    Put16(out, kBlockAlign);
    Put16(out, kBits);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : sound.samples()) {
        // The clamp keeps a loud sample from wrapping when narrowed to 16 bits: 2.0 becomes 32767,
        // not a negative number.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (!out) {
        error = "could not write all of '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace synth
