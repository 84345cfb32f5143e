// Sound files made in code for the audio tests: WAV bytes in any of the stored formats; and
// the one encoded file they read.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wooltest {

struct WavSpec {
    int channels = 1;
    int frequency = 44100;
    int bitsPerSample = 16;
    bool floats = false;
    bool extensible = false;
};

inline void PutU16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
inline void PutU32(std::string& s, std::uint32_t v) {
    PutU16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(s, static_cast<std::uint16_t>(v >> 16));
}

// One stored sample of `value` (-1..1) in the format the WavSpec describes.
inline void PutSample(std::string& s, const WavSpec& spec, float value) {
    if (spec.floats && spec.bitsPerSample == 32) {
        char b[4];
        std::memcpy(b, &value, 4);
        s.append(b, 4);
    } else if (spec.floats) {
        const double d = value;
        char b[8];
        std::memcpy(b, &d, 8);
        s.append(b, 8);
    } else if (spec.bitsPerSample == 8) {
        s.push_back(static_cast<char>(static_cast<int>(value * 127.0f) + 128));
    } else {
        const std::int64_t scale = std::int64_t{1} << (spec.bitsPerSample - 1);
        const auto v = static_cast<std::int64_t>(static_cast<double>(value) * (scale - 1));
        for (int i = 0; i < spec.bitsPerSample / 8; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// A WAV file holding `frames` frames of `value` on every channel. `extraChunk` goes between
// the format and the data chunks, to show that unknown chunks are skipped.
inline std::string MakeWav(const WavSpec& spec, int frames, float value, const std::string& extraChunk = {}) {
    std::string data;
    for (int f = 0; f < frames * spec.channels; ++f) PutSample(data, spec, value);
    std::string fmt;
    const std::uint16_t tag = spec.extensible ? 0xFFFE : (spec.floats ? 3 : 1);
    PutU16(fmt, tag);
    PutU16(fmt, static_cast<std::uint16_t>(spec.channels));
    PutU32(fmt, static_cast<std::uint32_t>(spec.frequency));
    const int blockAlign = spec.channels * spec.bitsPerSample / 8;
    PutU32(fmt, static_cast<std::uint32_t>(spec.frequency * blockAlign));
    PutU16(fmt, static_cast<std::uint16_t>(blockAlign));
    PutU16(fmt, static_cast<std::uint16_t>(spec.bitsPerSample));
    if (spec.extensible) {
        PutU16(fmt, 22);
        PutU16(fmt, static_cast<std::uint16_t>(spec.bitsPerSample));
        PutU32(fmt, 0);  // channel mask
        PutU16(fmt, spec.floats ? 3 : 1);  // sub-format GUID, first two bytes
        fmt.append(14, '\0');
    }
    std::string body = "WAVE";
    body += "fmt ";
    PutU32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt;
    body += extraChunk;
    body += "data";
    PutU32(body, static_cast<std::uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

// A 16-bit stereo clip of `frames` frames holding `left` on the left and `right` on the right.
inline std::string MakeStereoWav(int frames, float left, float right) {
    WavSpec spec;
    spec.channels = 2;
    std::string wav = MakeWav(spec, frames, 0.0f);
    std::string data;
    for (int f = 0; f < frames; ++f) {
        PutSample(data, spec, left);
        PutSample(data, spec, right);
    }
    return wav.replace(wav.size() - data.size(), data.size(), data);
}

// A mono 16-bit clip of `seconds` at 44.1 kHz.
inline std::string MakeTone(float seconds, int frequency = 44100) {
    WavSpec spec;
    spec.frequency = frequency;
    return MakeWav(spec, static_cast<int>(seconds * frequency + 0.5f), 0.25f);
}

inline std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// data/tone.ogg: half a second of two sines (440 Hz left, 660 Hz right) at 22050 Hz,
// encoded once with oggenc at quality 0. The path is built by appending: gcc 12 misreads
// "dir" + "literal" at -O3 as a copy out of bounds.
inline std::string ToneOgg() {
    std::string path = WOOL_SOURCE_DIR;
    path += "/tests/engine/audio/data/tone.ogg";
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace wooltest
