#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// A RIFF WAVE file is "RIFF" <size> "WAVE" followed by chunks, each a four-letter id, a
// little-endian 32-bit size and that many bytes (padded to an even count). We need the
// "fmt " chunk (how samples are stored) and the "data" chunk (the samples); every other
// chunk is skipped. A data size larger than the file (streamed writers leave it unset) is
// cut to what is there; a trailing partial frame is dropped.

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;  // Hz
// Ogg Vorbis: the memory the decoder may use (a game sound's setup takes under 300 KB), the
// frames read at a time, and the longest sound decoded (far above any the game ships).
constexpr int kVorbisArenaBytes = 4 << 20;  // bytes
constexpr int kVorbisBlockFrames = 4096;
constexpr int kMaxSoundSeconds = 600;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct WavFormat {
    std::uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
};

// One stored sample as a float in -1..1.
float ReadSample(const std::uint8_t* p, const WavFormat& f) {
    if (f.tag == kFormatFloat) {
        if (f.bitsPerSample == 32) {
            float v;
            std::memcpy(&v, p, 4);
            return v;
        }
        double v;
        std::memcpy(&v, p, 8);
        return static_cast<float>(v);
    }
    switch (f.bitsPerSample) {
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            if (v & 0x800000) v -= 0x1000000;  // sign of the 24-bit value
            return static_cast<float>(v) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
}

bool ReadFormat(const std::uint8_t* p, std::uint32_t size, WavFormat& f, std::string& error) {
    if (size < 16) {
        error = "format chunk too short";
        return false;
    }
    f.tag = U16(p);
    f.channels = U16(p + 2);
    f.frequency = static_cast<int>(U32(p + 4));
    f.bitsPerSample = U16(p + 14);
    if (f.tag == kFormatExtensible) {
        if (size < 26) {
            error = "extensible format chunk too short";
            return false;
        }
        f.tag = U16(p + 24);  // the first two bytes of the sub-format GUID
    }
    const bool pcm = f.tag == kFormatPcm &&
                     (f.bitsPerSample == 8 || f.bitsPerSample == 16 || f.bitsPerSample == 24 || f.bitsPerSample == 32);
    const bool floats = f.tag == kFormatFloat && (f.bitsPerSample == 32 || f.bitsPerSample == 64);
    if (!pcm && !floats) {
        error = "unsupported sample format " + std::to_string(f.tag) + " with " + std::to_string(f.bitsPerSample) +
                " bits";
        return false;
    }
    if (f.channels < 1 || f.channels > kMaxChannels || f.frequency < 1 || f.frequency > kMaxFrequency) {
        error = "unsupported layout: " + std::to_string(f.channels) + " channels at " + std::to_string(f.frequency) +
                " Hz";
        return false;
    }
    return true;
}

}  // namespace

std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    WavFormat format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t declared = U32(chunk + 4);
        const std::size_t available = bytes.size() - at - 8;
        const std::size_t size = std::min<std::size_t>(declared, available);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk + 8, static_cast<std::uint32_t>(size), format, error)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "data before the format chunk";
                return std::nullopt;
            }
            const int bytesPerSample = format.bitsPerSample / 8;
            const std::size_t frames = size / (static_cast<std::size_t>(bytesPerSample) * format.channels);
            if (frames == 0) {
                error = "no samples";
                return std::nullopt;
            }
            DecodedAudio out;
            out.channels = format.channels;
            out.frequency = format.frequency;
            out.samples.resize(frames * format.channels);
            const std::uint8_t* p = chunk + 8;
            for (float& s : out.samples) {
                s = ReadSample(p, format);
                p += bytesPerSample;
            }
            return out;
        }
        at += 8 + size + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

// stb_vorbis believes the sizes a stream's headers declare. Every allocation it makes comes
// from one arena of kVorbisArenaBytes, so a hostile header fails to open instead of asking
// for gigabytes; the samples are read a block at a time, up to kMaxSoundSeconds.
std::optional<DecodedAudio> DecodeOggVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "too large";
        return std::nullopt;
    }
    std::vector<char> arena(kVorbisArenaBytes);
    const stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
    int code = 0;
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> stream(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, &alloc), &stb_vorbis_close);
    if (!stream) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    const int channels = info.channels;
    if (channels < 1 || channels > kMaxChannels || info.sample_rate < 1 ||
        info.sample_rate > static_cast<unsigned>(kMaxFrequency)) {
        error = "unsupported channels or sampling rate";
        return std::nullopt;
    }
    DecodedAudio out;
    out.channels = channels;
    out.frequency = static_cast<int>(info.sample_rate);
    const std::size_t maxSamples = static_cast<std::size_t>(kMaxSoundSeconds) * info.sample_rate * channels;
    std::vector<short> block(static_cast<std::size_t>(kVorbisBlockFrames) * channels);
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(stream.get(), channels, block.data(),
                                                                    static_cast<int>(block.size()));
        if (frames <= 0) break;
        const std::size_t count = static_cast<std::size_t>(frames) * channels;
        if (out.samples.size() + count > maxSamples) {
            error = "longer than " + std::to_string(kMaxSoundSeconds) + " seconds";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < count; ++i) out.samples.push_back(block[i] / 32768.0f);
    }
    if (out.samples.empty()) {
        error = "no samples";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
