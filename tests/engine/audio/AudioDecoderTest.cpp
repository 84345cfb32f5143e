/*
 * Feeds the WAV and Ogg Vorbis decoders sounds built in memory or read from test data, and checks
 * the layout and samples they return. Sounds that cannot be decoded must give no audio and a
 * reason in the error text. The WAV cases start from a well-formed file made by MakeWav and then
 * alter or cut its bytes, so they depend on the standard header layout.
 */
#include "engine/audio/AudioDecoder.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/TestClips.h"

namespace wooltest {
namespace {

using engine::DecodeOggVorbis;
using engine::DecodeWav;

TEST(AudioDecoder, HelloDecodesASixteenBitMonoWav) {
    std::string error;
    auto audio = DecodeWav(Bytes(MakeWav({}, 100, 0.5f)), error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->channels, 1);
    EXPECT_EQ(audio->frequency, 44100);
    EXPECT_EQ(audio->frames(), 100);
    // One 16-bit step is 1/32768, about 0.00003, so the tolerance leaves ample room for rounding.
    EXPECT_NEAR(audio->samples[0], 0.5f, 1e-3f);
}

struct FormatCase {
    const char* name;
    WavSpec spec;
    // The largest difference allowed per sample. It follows the step of the format: 1/128 (about
    // 0.008) for 8 bits fits within 0.01, and 1/32768 within 1e-4. The float formats allow none,
    // because -0.5 is exact in binary.
    float tolerance;
};

class AudioDecoderFormats : public ::testing::TestWithParam<FormatCase> {};

// A negative value shows up errors of sign and offset: 8-bit WAV samples are unsigned with silence
// at 128, so -0.5 is stored near 64, while the wider integer formats are signed.
TEST_P(AudioDecoderFormats, EveryStoredFormatReadsAsTheSameFloat) {
    const FormatCase& c = GetParam();
    std::string error;
    auto audio = DecodeWav(Bytes(MakeWav(c.spec, 10, -0.5f)), error);
    ASSERT_TRUE(audio) << c.name << ": " << error;
    EXPECT_EQ(audio->channels, c.spec.channels);
    EXPECT_EQ(audio->frequency, c.spec.frequency);
    EXPECT_EQ(audio->frames(), 10);
    for (float s : audio->samples) EXPECT_NEAR(s, -0.5f, c.tolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Wav, AudioDecoderFormats,
    ::testing::Values(FormatCase{"pcm8", {1, 8000, 8, false, false}, 0.01f},
                      FormatCase{"pcm16 stereo", {2, 44100, 16, false, false}, 1e-4f},
                      FormatCase{"pcm24", {1, 48000, 24, false, false}, 1e-6f},
                      FormatCase{"pcm32", {1, 22050, 32, false, false}, 1e-6f},
                      FormatCase{"float32", {2, 44100, 32, true, false}, 0.0f},
                      FormatCase{"float64", {1, 44100, 64, true, false}, 0.0f},
                      FormatCase{"extensible pcm16", {2, 44100, 16, false, true}, 1e-4f},
                      FormatCase{"extensible float32", {1, 96000, 32, true, true}, 0.0f}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts just letters, digits and underscores here, so "pcm16 stereo" becomes
        // "pcm16_stereo". The cast matters because isalnum is undefined for negative char values.
        for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST(AudioDecoder, SkipsUnknownChunksIncludingTheirPadByte) {
    std::string odd = "LIST";
    // The size counts the three bytes of content and not the pad. A reader that skips exactly
    // three bytes would look for the next chunk one byte too early.
    PutU32(odd, 3);
    odd += "abc";
    odd += '\0';  // pad to an even size
    std::string error;
    auto audio = DecodeWav(Bytes(MakeWav({}, 4, 0.25f, odd)), error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->frames(), 4);
    EXPECT_NEAR(audio->samples[3], 0.25f, 1e-3f);
}

TEST(AudioDecoder, ADataChunkLongerThanTheFileIsCutToWhatIsThere) {
    std::string wav = MakeWav({}, 10, 0.25f);
    // Ten mono 16-bit frames take 20 bytes. Cutting 5 leaves 15, which is 7 frames of 2 bytes and
    // one odd byte, while the header still promises 20.
    wav.resize(wav.size() - 5);  // 7 whole frames and half of one remain
    std::string error;
    auto audio = DecodeWav(Bytes(wav), error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->frames(), 7);
}

struct BadCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

// The format tag is a little-endian 16-bit number at offset 20, after the 12-byte RIFF header and
// the 8-byte header of the format chunk. Tag 2 is written as the bytes 2 and 0.
std::string WithFormatTag(std::uint16_t tag) {
    std::string wav = MakeWav({}, 4, 0.1f);
    wav[20] = static_cast<char>(tag & 0xFF);
    wav[21] = static_cast<char>(tag >> 8);
    return wav;
}

TEST(AudioDecoder, FilesThatWillNotDecodeSayWhy) {
    // 36 bytes are the RIFF header (12), the format chunk's header (8) and its 16-byte body, so
    // the file ends just before the data chunk.
    const std::string noData = MakeWav({}, 4, 0.1f).substr(0, 36);
    const std::vector<BadCase> cases = {
        {"empty", "", "not a RIFF WAVE file"},
        {"text", "hello, this is not a sound file", "not a RIFF WAVE file"},
        {"adpcm", WithFormatTag(2), "unsupported sample format 2"},
        {"no data", noData, "no data chunk"},
        {"no samples", MakeWav({}, 0, 0.0f), "no samples"},
        {"no channels", MakeWav({0, 44100, 16, false, false}, 0, 0.0f), "unsupported layout"},
    };
    for (const BadCase& c : cases) {
        // A fresh text for each case, so a reason left by the one before cannot satisfy the check.
        // The file without channels has no samples either, so its layout has to be refused before
        // its length is looked at.
        std::string error;
        EXPECT_FALSE(DecodeWav(Bytes(c.bytes), error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AudioDecoder, BytesThatAreNoOggVorbisStreamSayWhy) {
    std::string error;
    EXPECT_FALSE(DecodeOggVorbis(Bytes(MakeTone(0.1f)), error));
    EXPECT_EQ(error, "not an Ogg Vorbis stream");
}

TEST(AudioDecoder, DecodesAnOggVorbisFile) {
    const std::vector<std::uint8_t> bytes = Bytes(ToneOgg());
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto audio = DecodeOggVorbis(bytes, error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->channels, 2);
    EXPECT_EQ(audio->frequency, 22050);
    // Half a second at 22050 Hz. Frames count once for both channels, so the samples number twice
    // as many.
    EXPECT_EQ(audio->frames(), 11025);
    float peak = 0.0f;
    for (float s : audio->samples) peak = std::max(peak, std::abs(s));
    // 8000/32768 is about 0.244; the wide tolerance is there because Vorbis is lossy.
    EXPECT_NEAR(peak, 8000.0f / 32768.0f, 0.05f);  // the sines' amplitude survives the encoding
}

// data/silence-8ch-100s.ogg: 100 s of 8-channel silence at 48 kHz, 11 KB, encoded once with
// libvorbisenc at its lowest quality. Well within the longest sound, it would decode to 38.4 M
// samples (154 MB): refused for its size in memory, with the reason.
TEST(AudioDecoder, ASmallOggThatDecodesToTooManySamplesIsRefused) {
    std::string path = WOOL_SOURCE_DIR;
    path += "/tests/engine/audio/data/silence-8ch-100s.ogg";
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Shows that the refusal cannot be about the file's own size. 100 s x 48000 x 8 channels is
    // 38.4 million samples, above the limit of 32 Mi (33,554,432), though the 4.8 million frames
    // alone would be far below it.
    ASSERT_LT(bytes.size(), 16'000u);
    std::string error;
    EXPECT_FALSE(DecodeOggVorbis(bytes, error));
    EXPECT_EQ(error, "more than 32 Mi samples across its channels");
}

}  // namespace
}  // namespace wooltest
