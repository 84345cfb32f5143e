/*
 * Runs audio sources through whole engine frames and checks their play state and clip position
 * against frame counts. The usual path is a sound file written by the test, loaded through
 * Resources and put on a source, after which calls on the source alternate with Step(), which
 * moves the mixer on. Time passes only in those steps, so a half-second clip at normal speed takes
 * exactly 30 frames of 1/60 s.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/engine/audio/TestClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace wooltest {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Resources;

// Headless runs have no audio device: the mixer runs on the engine's clock, 735 output
// frames per 1/60 s frame.
class AudioSourceTest : public EngineFixture {
protected:
    AudioSource* SourceWith(float seconds, int frequency = 44100) {
        // Each call writes the same path, so a test that asks for different sounds has to unload
        // the resources in between.
        WriteResource("resources/Audio/tone.wav", MakeTone(seconds, frequency));
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = Resources::Load<AudioClip>("Audio/tone");
        return source;
    }
    // Frames of 1/60 s until the source stops playing (at most `limit`).
    int FramesUntilSilent(AudioSource* source, int limit = 600) {
        // The frame in which the clip ends is counted too. The limit keeps a source that never
        // stops from hanging the run, and a source already paused or stopped gives 0.
        int frames = 0;
        while (source->isPlaying() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(AudioSourceTest, HelloAHeadlessRunPlaysAClipThatEndsOnTime) {
    AudioSource* source = SourceWith(0.5f);
    ASSERT_TRUE(source->clip);
    EXPECT_FALSE(engine().GetModule<engine::AudioModule>()->hasDevice());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 29 frames mix 29 * 735 = 21315 of the clip's 22050 samples, which leaves exactly one frame's
    // worth.
    Step(29);  // 0.483 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29.0f / 60.0f, 1e-3f);
    Step(1);  // 0.5 s: the clip's last sample has been mixed
    EXPECT_FALSE(source->isPlaying());
    // A clip that has run out goes back to the start rather than resting at its length.
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DelayedStartsWaitBeforeTheClip) {
    struct Case {
        const char* how;
        void (*play)(AudioSource*);
    };
    // Both cases ask for the same wait: 11025 / 44100 = 0.25 s, or 15 frames. The std::uint64_t
    // argument picks the overload that counts samples.
    const Case cases[] = {
        {"PlayDelayed(0.25)", [](AudioSource* s) { s->PlayDelayed(0.25f); }},
        {"Play(11025 samples at 44.1 kHz)", [](AudioSource* s) { s->Play(std::uint64_t{11025}); }},
    };
    AudioSource* source = SourceWith(0.5f);
    for (const Case& c : cases) {
        c.play(source);
        EXPECT_TRUE(source->isPlaying()) << c.how;
        Step(15);  // the delay is over
        // The source counts as playing during the wait, but its position must not move until the
        // wait is used up.
        EXPECT_EQ(source->time(), 0.0f) << c.how;
        EXPECT_EQ(FramesUntilSilent(source), 30) << c.how;  // then the half second of the clip
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource* source = SourceWith(0.5f);
    source->Play();
    Step(12);  // 0.2 s
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the whole clip, so a pause that let time run would reach the end here.
    Step(120);
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FramesUntilSilent(source), 18);  // the remaining 0.3 s
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysOnUntilStopped) {
    AudioSource* source = SourceWith(0.5f);
    source->loop = true;
    source->Play();
    Step(75);  // 1.25 s: two and a half times round
    EXPECT_TRUE(source->isPlaying());
    // The position wraps at the clip's length: 1.25 s less two rounds of 0.5 s is 0.25 s.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchChangesHowLongTheClipLasts) {
    struct Case {
        float pitch;
        int clipRate;
        int frames;
    };
    // Frames are clip seconds * 60 / pitch, so 0.5 s at pitch 2 gives 15. The 22050 Hz clip has
    // half the samples but must still last 30 frames, which holds only if the mixer converts its
    // rate.
    for (const Case& c : {Case{2.0f, 44100, 15}, Case{0.5f, 44100, 60}, Case{1.0f, 22050, 30}}) {
        AudioSource* source = SourceWith(0.5f, c.clipRate);
        source->pitch = c.pitch;
        source->Play();
        EXPECT_EQ(FramesUntilSilent(source), c.frames) << "pitch " << c.pitch << " at " << c.clipRate << " Hz";
        // The next case writes other bytes under the same name, and a clip kept from this case
        // must not be handed out for it.
        Resources::UnloadAll();
    }
}

TEST_F(AudioSourceTest, APitchChangedWhilePlayingTakesEffectAtTheLateTick) {
    AudioSource* source = SourceWith(1.0f);
    source->Play();
    Step(30);  // half the clip at pitch 1
    // No step lies between this and the count, so 15 comes out only if the new pitch already holds
    // for the next frame: 15 * 735 * 2 = 22050 samples.
    source->pitch = 2.0f;
    EXPECT_EQ(FramesUntilSilent(source), 15);  // the other half at double speed
}

TEST_F(AudioSourceTest, AMutedSourceStillPlaysItsCourse) {
    AudioSource* source = SourceWith(0.5f);
    source->mute = true;
    source->Play();
    EXPECT_EQ(FramesUntilSilent(source), 30);
}

TEST_F(AudioSourceTest, TheListenersPauseFreezesSourcesWithoutEndingThem) {
    AudioSource* source = SourceWith(0.5f);
    source->Play();
    Step(6);
    engine::AudioListener::SetPause(true);
    Step(120);
    // Unlike the source's own Pause(), the listener's leaves isPlaying() true, while the position
    // stays at 6 / 60 s.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
    // The pause is static, not part of one source; while it is on, the count below would run to
    // its limit.
    engine::AudioListener::SetPause(false);
    EXPECT_EQ(FramesUntilSilent(source), 24);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
    AudioSource* source = SourceWith(0.5f);
    EXPECT_FALSE(source->isPlaying());  // it had no clip when it woke
    // Going inactive and active again enables the source a second time, now with a clip, so it
    // starts without Play().
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->playOnAwake = false;
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AFileThatWillNotDecodeGivesOneLineAndNoClip) {
    WriteResource("resources/Audio/broken.wav", "RIFF....WAVEjunk");
    // Cleared so that the count below takes in only what the load writes.
    console_.Clear();
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/broken"), nullptr);
    EXPECT_EQ(console_.Lines().size(), 1u) << console_.All();
    EXPECT_TRUE(console_.Contains("broken.wav"));
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->Play();  // no clip: nothing happens
    Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, UnloadedSamplesAreReadAgainWhenTheClipPlays) {
    AudioSource* source = SourceWith(0.5f);
    source->clip->UnloadAudioData();
    EXPECT_FALSE(source->clip->isLoaded());
    EXPECT_EQ(source->clip->length(), 0.5f);  // what it knows about itself stays
    source->Play();
    // True with no step in between: the samples are read within Play() itself.
    EXPECT_TRUE(source->clip->isLoaded());
    EXPECT_EQ(FramesUntilSilent(source), 30);
}

TEST_F(AudioSourceTest, AnOggClipLoadsThroughTheResources) {
    WriteResource("resources/Audio/music.ogg", ToneOgg());
    auto clip = Resources::Load<AudioClip>("Audio/music");
    ASSERT_TRUE(clip);
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(clip->name(), "music");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

}  // namespace
}  // namespace wooltest
