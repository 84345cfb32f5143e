/*
 * Drives an AudioMixer by hand, without a device or an engine: a test starts voices on clips made
 * in code, pulls output with Mix and reads the samples back. Time passes for a voice only as
 * frames are mixed, so the results are exact and the order of Mix calls matters. Constant clips
 * show gain and length, while ramps show which clip frame is sounding. Output is interleaved
 * stereo, so frame n has its left sample at 2n and its right at 2n + 1.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wooltest {
namespace {

using engine::AudioMixer;
using engine::DecodedAudio;
using engine::VoiceSettings;

constexpr int kRate = 44100;

std::shared_ptr<const DecodedAudio> Constant(int frames, float value, int frequency = kRate, int channels = 1) {
    auto clip = std::make_shared<DecodedAudio>();
    clip->channels = channels;
    clip->frequency = frequency;
    // The samples are interleaved, so a stereo clip needs two values for each frame; zero frames
    // give the empty clip that Start must refuse.
    clip->samples.assign(static_cast<std::size_t>(frames) * channels, value);
    return clip;
}

// A ramp 0, 1, 2... so that positions can be read back from the output.
std::shared_ptr<const DecodedAudio> Ramp(int frames) {
    auto clip = std::make_shared<DecodedAudio>();
    clip->channels = 1;
    clip->frequency = kRate;
    // Frame i holds i / 1000, so an output of 0.004 means clip frame 4.
    for (int i = 0; i < frames; ++i) clip->samples.push_back(static_cast<float>(i) / 1000.0f);
    return clip;
}

// Mixes `frames` output frames and returns them.
std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

// Output frames until the voice ends, mixed a frame at a time (at most `limit`).
int FramesUntilEnd(AudioMixer& mixer, AudioMixer::VoiceId voice, int limit) {
    int frames = 0;
    // A paused voice does not count as playing, so this returns 0 for it. A result equal to the
    // limit can mean that the voice was still going.
    while (mixer.IsPlaying(voice) && frames < limit) {
        MixFrames(mixer, 1);
        ++frames;
    }
    return frames;
}

TEST(AudioMixer, HelloAVoiceSoundsOnBothChannelsAndEndsWithItsClip) {
    AudioMixer mixer(kRate);
    auto voice = mixer.Start(Constant(100, 0.5f), {});
    EXPECT_TRUE(mixer.IsPlaying(voice));
    std::vector<float> out = MixFrames(mixer, 99);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    out = MixFrames(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f);  // frame 100, the clip's last
    EXPECT_FLOAT_EQ(out[2], 0.0f);  // after its end: silence
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // An ended voice is dropped from the mixer without a call to Stop.
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(AudioMixer, PitchAndTheClipsOwnRateSetHowLongItLasts) {
    struct Case {
        float pitch;
        int clipRate;
        int expectedFrames;
    };
    // The length in output frames is 1000 * kRate / (clipRate * pitch): a 22050 Hz clip at pitch 2
    // takes 1000 * 44100 / 44100 = 1000, the two effects cancelling.
    for (const Case& c : {Case{1.0f, kRate, 1000}, Case{2.0f, kRate, 500}, Case{0.5f, kRate, 2000},
                          Case{1.0f, 22050, 2000}, Case{2.0f, 22050, 1000}}) {
        AudioMixer mixer(kRate);
        VoiceSettings s;
        s.pitch = c.pitch;
        auto voice = mixer.Start(Constant(1000, 0.1f, c.clipRate), s);
        EXPECT_EQ(FramesUntilEnd(mixer, voice, 10000), c.expectedFrames) << "pitch " << c.pitch << " rate " << c.clipRate;
    }
}

TEST(AudioMixer, ResamplesBetweenFramesLinearly) {
    AudioMixer mixer(kRate);
    VoiceSettings s;
    // Each output frame now moves half a clip frame, so odd output frames fall between two samples
    // of the ramp.
    s.pitch = 0.5f;
    mixer.Start(Ramp(10), s);
    std::vector<float> out = MixFrames(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.0005f);  // half way between 0 and 0.001
    EXPECT_FLOAT_EQ(out[4], 0.001f);
}

TEST(AudioMixer, ADelayedVoiceIsPlayingButSilentUntilItsStart) {
    AudioMixer mixer(kRate);
    // The delay counts output frames: 0 to 4 are silent and frame 5 is the clip's first. Six mixed
    // frames therefore use up one of the clip's ten and leave nine.
    auto voice = mixer.Start(Constant(10, 0.5f), {}, 5);
    std::vector<float> out = MixFrames(mixer, 6);
    EXPECT_FLOAT_EQ(out[2 * 4], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 5], 0.5f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_EQ(FramesUntilEnd(mixer, voice, 100), 9);
}

TEST(AudioMixer, ALoopingVoiceWrapsAndNeverEnds) {
    AudioMixer mixer(kRate);
    VoiceSettings s;
    s.loop = true;
    auto voice = mixer.Start(Ramp(10), s);
    std::vector<float> out = MixFrames(mixer, 25);
    EXPECT_FLOAT_EQ(out[2 * 10], 0.0f);   // back at the start
    // Frame 23 of a 10-frame loop is clip frame 3.
    EXPECT_FLOAT_EQ(out[2 * 23], 0.003f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // Position is in seconds within the clip, not since the start: 25 frames leave the voice at
    // clip frame 5.
    EXPECT_NEAR(mixer.Position(voice), 5.0 / kRate, 1e-9);
}

TEST(AudioMixer, APausedVoiceKeepsItsPlaceUntilResumed) {
    AudioMixer mixer(kRate);
    auto voice = mixer.Start(Ramp(10), {});
    MixFrames(mixer, 4);
    VoiceSettings paused;
    paused.paused = true;
    mixer.Change(voice, paused);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.IsPaused(voice));
    EXPECT_FLOAT_EQ(MixFrames(mixer, 100)[0], 0.0f);
    // Change takes a whole set of settings, so the default ones clear the pause and also reset
    // anything else that had been changed.
    mixer.Change(voice, {});
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.004f);
    // Four frames went before the pause and one after it; the 100 mixed in between used up none.
    EXPECT_EQ(FramesUntilEnd(mixer, voice, 100), 5);
}

TEST(AudioMixer, TheListenersGainAndPauseActOnTheWholeMix) {
    AudioMixer mixer(kRate);
    auto voice = mixer.Start(Constant(10, 0.5f), {});
    mixer.SetMasterGain(0.5f);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.25f);
    mixer.SetMasterPause(true);
    EXPECT_FLOAT_EQ(MixFrames(mixer, 50)[0], 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(voice));  // frozen, not ended
    mixer.SetMasterPause(false);
    // One of the ten frames was mixed before the freeze, and the 50 mixed during it did not count.
    EXPECT_EQ(FramesUntilEnd(mixer, voice, 100), 9);
}

TEST(AudioMixer, VoicesAddUpAndALoudSumIsLimitedBelowFullScale) {
    AudioMixer mixer(kRate);
    VoiceSettings quiet;
    quiet.gain = 0.5f;
    mixer.Start(Constant(10, 0.5f), quiet);
    mixer.Start(Constant(10, 0.3f, kRate, 2), {});
    // 0.5 * 0.5 from the mono clip plus 0.3 from the stereo one. The clips last 10 frames and
    // three are mixed here, so the earlier voices still sound in each later sum.
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.55f);
    mixer.Start(Constant(10, -0.9f), {});
    const float limited = MixFrames(mixer, 1)[1];  // 0.55 - 0.9 = -0.35: under the knee
    EXPECT_FLOAT_EQ(limited, -0.35f);
    mixer.Start(Constant(10, 1.0f), {});
    mixer.Start(Constant(10, 1.0f), {});
    const float loud = MixFrames(mixer, 1)[0];  // 0.55 - 0.9 + 2 = 1.65
    EXPECT_GT(loud, AudioMixer::kLimiterKnee);
    EXPECT_LT(loud, 1.0f);
}

// The limiter leaves quiet sums alone, bends loud ones smoothly (always rising, never past
// the ceiling, the same for both signs) and keeps even absurd sums off full scale.
TEST(AudioMixer, TheLimiterBendsOnlyAboveItsKneeAndStaysUnderItsCeiling) {
    struct Case {
        float in;
        // Equal bounds demand the input back unchanged, which holds up to and including the knee.
        // Above it a range is given, so the exact curve stays free.
        float low, high;  // the output lies within [low, high]
    };
    const float knee = AudioMixer::kLimiterKnee, ceiling = AudioMixer::kLimiterCeiling;
    for (const Case& c : {Case{0.0f, 0.0f, 0.0f}, Case{0.3f, 0.3f, 0.3f}, Case{knee, knee, knee},
                          Case{0.8f, 0.78f, 0.8f}, Case{1.0f, 0.9f, 0.97f}, Case{2.0f, 0.97f, ceiling},
                          Case{1e6f, 0.979f, ceiling}}) {
        SCOPED_TRACE(c.in);
        EXPECT_GE(AudioMixer::Limit(c.in), c.low);
        EXPECT_LE(AudioMixer::Limit(c.in), c.high);
        EXPECT_FLOAT_EQ(AudioMixer::Limit(-c.in), -AudioMixer::Limit(c.in));
    }
    float previous = 0.0f;
    for (float in = 0.0f; in < 4.0f; in += 0.01f) {
        const float out = AudioMixer::Limit(in);
        EXPECT_GE(out, previous) << in;
        // The input grows by 0.01 a step; the extra 0.0001 leaves room for float rounding.
        EXPECT_LE(out - previous, 0.0101f) << "no steeper than the identity, at " << in;
        previous = out;
    }
}

TEST(AudioMixer, AStoppedVoiceIsGoneAndAnEmptyClipNeverStarts) {
    AudioMixer mixer(kRate);
    auto voice = mixer.Start(Constant(10, 0.5f), {});
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.0f);
    EXPECT_EQ(mixer.Start(Constant(0, 0.5f), {}), AudioMixer::kNoVoice);
    // A null clip is refused like an empty one, with kNoVoice and no crash.
    EXPECT_EQ(mixer.Start(nullptr, {}), AudioMixer::kNoVoice);
}

}  // namespace
}  // namespace wooltest
