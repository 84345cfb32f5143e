#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <vorbis/vorbisfile.h>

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
// Ogg Vorbis: the frames read at a time, and the longest sound decoded (far above any the
// game ships).
constexpr int kVorbisBlockFrames = 4096;
constexpr int kMaxSoundSeconds = 600;

std::string TooManySamples() {
    return "more than " + std::to_string(kMaxDecodedSamples >> 20) + " Mi samples across its channels";
}

// The bytes of an Ogg file as libvorbisfile reads a file.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (reader->bytes.size() - reader->at) / size);
    std::memcpy(out, reader->bytes.data() + reader->at, items * size);
    reader->at += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader->bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader->at) : size;
    if (offset < -base || offset > size - base) return -1;
    reader->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->at); }

const ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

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
            if (frames * format.channels > kMaxDecodedSamples) {
                error = TooManySamples();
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

// Ogg Vorbis through libvorbisfile, reading from memory. Samples are read a block at a time,
// up to kMaxSoundSeconds and kMaxDecodedSamples; a stream whose channel count changes part-way is refused.
std::optional<DecodedAudio> DecodeOggVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, kMemoryCallbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> open(&file, &ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    if (channels < 1 || channels > kMaxChannels || info->rate < 1 || info->rate > kMaxFrequency) {
        error = "unsupported channels or sampling rate";
        return std::nullopt;
    }
    DecodedAudio out;
    out.channels = channels;
    out.frequency = static_cast<int>(info->rate);
    const std::size_t maxSamples = static_cast<std::size_t>(kMaxSoundSeconds) * out.frequency * channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, kVorbisBlockFrames, &section);
        if (frames == OV_HOLE) continue;  // a gap in damaged data: the stream goes on after it
        if (frames < 0) {
            error = "damaged Ogg Vorbis data";
            return std::nullopt;
        }
        if (frames == 0) break;
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != channels) {
            error = "the number of channels changes part-way";
            return std::nullopt;
        }
        const std::size_t total = out.samples.size() + static_cast<std::size_t>(frames) * channels;
        if (total > maxSamples) {
            error = "longer than " + std::to_string(kMaxSoundSeconds) + " seconds";
            return std::nullopt;
        }
        if (total > kMaxDecodedSamples) {
            error = TooManySamples();
            return std::nullopt;
        }
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < channels; ++c) out.samples.push_back(std::clamp(pcm[c][f], -1.0f, 1.0f));
        }
    }
    if (out.samples.empty()) {
        error = "no samples";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
