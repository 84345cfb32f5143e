// Turns the bytes of a sound file into samples the mixer plays: 32-bit floats in -1..1,
// channels interleaved, at the file's own sampling rate (the mixer resamples as it plays).
// Reads RIFF WAVE files (PCM of 8, 16, 24 or 32 bits, 32- or 64-bit float, plain or
// "extensible" headers) with our own reader, and Ogg Vorbis through libvorbisfile.
// Nothing here throws or logs: a file that will not decode returns nothing and says why.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DecodedAudio {
    int channels = 0;    // 1 or more; the mixer plays the first two
    int frequency = 0;   // samples per second per channel
    std::vector<float> samples;  // interleaved, channels x frames

    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
};

// Most samples (all channels together) one sound decodes to: 2^25, 128 MiB of floats, about
// six minutes of 48 kHz stereo. A small compressed file can stand for hours of many channels,
// so the bound is on what decoding makes, not on the file or its length alone.
inline constexpr std::size_t kMaxDecodedSamples = std::size_t{1} << 25;

std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<DecodedAudio> DecodeOggVorbis(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
