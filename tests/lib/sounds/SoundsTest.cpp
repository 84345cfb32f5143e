/*
 * Tests the sound library from registration through playing, fading, muting and scene changes,
 * using short generated tones and a game clock stepped by frames. Play makes an Instance, and the
 * library's per-frame update moves its fades and removes it once it has ended, so tests step a
 * frame before they look for a change in the playing list. Groups and single sounds share one set
 * of names and most calls take either. The second fixture measures the mixed output instead of the
 * library's own figures, so fades are also checked as they are heard.
 */
#include "lib/sounds/Sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "lib/events/Events.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Sounds;
using Mode = lib::GroupSelfCutMode;

// A scene with a camera that listens, and sounds written into the test's own resources.
class SoundsTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Seven effects of half a second (30 frames) and two tracks of two seconds, nine files in
        // all. The report test counts on that total, so a file added here changes the number it
        // expects.
        for (const char* name : {"ui/click", "x", "y", "z", "snip_1", "snip_2", "snip_3"}) AddSound(name, 0.5f);
        for (const char* name : {"music_a", "music_b"}) AddSound(name, 2.0f);
        MakeListener();
    }
    // Sound names are relative to the Audio folder, which registration puts in front: "ui/click"
    // becomes the asset path "Audio/ui/click".
    void AddSound(const std::string& path, float seconds) {
        WriteResource("resources/Audio/" + path + ".wav", wooltest::MakeTone(seconds));
    }
    void MakeListener() { engine::GameObject::Create("Main Camera")->AddComponent<engine::AudioListener>(); }
    static std::string Log() { return wooltest::DevLog(); }
    static int LogCount(const std::string& text) { return wooltest::DevLogCount(text); }
    // The volume set on the source after the registered volume, the global volumes and the mutes
    // have been applied. The playingVolume of an instance is the volume of that play alone, the
    // one that fades move.
    static float SourceVolume(const Sounds::Instance& instance) { return instance->audioSource->volume; }
    void RegisterXYZ() {
        for (const char* id : {"x", "y", "z"}) Sounds::Register(id);
    }
    // Runs frames until the game clock has reached the time (frames of 1/60 s).
    void StepTo(float seconds) {
        while (engine::Time::time() < seconds - 1e-4f) Step();
    }
};

TEST_F(SoundsTest, HelloASoundPlaysAtTheListenerAndGoesWhenItEnds) {
    Sounds::Register("ui/click");
    const Sounds::Instance click = Sounds::Play("click");
    ASSERT_NE(click, nullptr);
    // The ID is the part of the path after the last slash.
    EXPECT_EQ(click->id, "click");
    EXPECT_EQ(click->assetPath, "Audio/ui/click");
    EXPECT_TRUE(click->audioSource->isPlaying());
    // The sound's object hangs under the container and the container under the listener, so the
    // sound stays at the listener wherever that moves.
    EXPECT_EQ(click->sceneObject->transform()->parent()->gameObject(), Sounds::audioContainer());
    EXPECT_EQ(Sounds::audioContainer()->transform()->parent()->gameObject(), Sounds::listener());
    EXPECT_EQ(Sounds::Registered("click")->usageCount, 1);
    // Twenty frames are 0.33 s, inside the half second; twenty more make 0.67 s, past its end.
    Step(20);
    EXPECT_TRUE(Sounds::IsPlaying("click"));
    Step(20);  // past its half second
    EXPECT_FALSE(Sounds::IsPlaying("click"));
    EXPECT_TRUE(Sounds::playing().empty());
}

TEST_F(SoundsTest, RegistrationRefusesEmptyRepeatedAndSharedNames) {
    Sounds::Register("ui/click");
    Sounds::Register("other/click");
    // Nothing follows the slash, so the ID comes out empty and is refused.
    Sounds::Register("folder/");
    Sounds::RegisterGroup("click", {"click"});
    Sounds::Register("y");
    // Names are guarded in both directions: a group may not take a sound's name, as with "click"
    // above, nor a sound a group's, as in the next line.
    Sounds::RegisterGroup("g", {"y"});
    Sounds::Register("g");
    Sounds::RegisterGroup("g", {"y"});
    Sounds::RegisterGroup("", {"y"});
    Sounds::RegisterGroup("empty", {});
    for (const char* line : {"Sounds: Trying to register sound 'click' but it already exists",
                             "Sounds: Cannot register sound with null/empty ID",
                             "Sounds: Trying to register group 'click' but a sound with that name already exists",
                             "Sounds: Trying to register sound 'g' but a group already exists with this name",
                             "Sounds: Trying to register existing group 'g'", "Sounds: Cannot register group with null/empty ID",
                             "Sounds: Trying to register group 'empty' with no members"}) {
        EXPECT_EQ(LogCount(line), 1) << line << "\n" << Log();
    }
    // The first registration wins; the path of the refused "other/click" must not replace it.
    EXPECT_EQ(Sounds::Registered("click")->assetPath, "Audio/ui/click");
    EXPECT_FALSE(Sounds::GroupExists("empty"));
    EXPECT_FALSE(Sounds::GroupExists("click"));
}

TEST_F(SoundsTest, AMissingResourceIsAConsoleLineAndTheSoundStaysRegisteredWithoutAClip) {
    Sounds::Register("nowhere/ghost");
    // This message goes to the engine's console, unlike the library's other complaints, which are
    // looked up in the dev log.
    EXPECT_TRUE(console_.Contains("Sounds: Trying to register sound 'ghost' but resource not found at "
                                  "'Resources/audio/Audio/nowhere/ghost'"))
        << console_.All();
    ASSERT_TRUE(Sounds::SoundExists("ghost"));
    EXPECT_EQ(Sounds::Registered("ghost")->clip, nullptr);
    // Playing without a clip still returns an instance, so callers need not treat it as a refusal.
    // Its source is not playing, and the next update clears it away.
    EXPECT_NE(Sounds::Play("ghost"), nullptr);
    Step();
    EXPECT_TRUE(Sounds::playing().empty());
}

TEST_F(SoundsTest, GroupsFromGroupsTakeTheUnionAndNeedEveryGroup) {
    RegisterXYZ();
    Sounds::RegisterGroup("a", {"x", "y"});
    Sounds::RegisterGroup("b", {"y", "z"});
    Sounds::RegisterGroupFromGroups("all", {"a", "b"});
    ASSERT_TRUE(Sounds::GroupExists("all"));
    // "y" is in both groups but appears once, at the place where it was first met.
    EXPECT_EQ(Sounds::Group("all")->IDs, (std::vector<std::string>{"x", "y", "z"}));
    // One unknown group is enough to refuse the whole request, although "a" exists and could have
    // supplied members.
    Sounds::RegisterGroupFromGroups("none", {"a", "c"});
    EXPECT_FALSE(Sounds::GroupExists("none"));
    EXPECT_EQ(LogCount("Sounds: Cannot create group 'none' from nonexistent group 'c'"), 1);
    // A sound keeps a list of the groups it is in, in the order they were registered, with the
    // combined group last.
    const auto& groupsOfY = Sounds::Registered("y")->inGroups;
    ASSERT_EQ(groupsOfY.size(), 3u);
    EXPECT_EQ(groupsOfY[0]->id, "a");
    EXPECT_EQ(groupsOfY[2]->id, "all");
}

TEST_F(SoundsTest, AutoGroupsTakeSoundsByPrefixInRegistrationOrder) {
    for (const char* id : {"snip_3", "snip_1", "x", "snip_2"}) Sounds::Register(id);
    Sounds::AutoRegisterGroup("snips", "snip_");
    // The order is that of the Register calls, not the alphabet, and "x" is left out because it
    // lacks the prefix.
    EXPECT_EQ(Sounds::Group("snips")->IDs, (std::vector<std::string>{"snip_3", "snip_1", "snip_2"}));
    Sounds::AutoRegisterGroup("nothing", "zzz");
    EXPECT_EQ(LogCount("Sounds: No members found for auto-registered group 'nothing'"), 1);
    // A sound named like the prefix makes the one-argument form fail.
    Sounds::AutoRegisterGroup("x");
    EXPECT_EQ(LogCount("Sounds: Trying to register group 'x' but a sound with that name already exists"), 1);
}

TEST_F(SoundsTest, GroupPoliciesDecideWhatASecondPlayDoes) {
    struct Case {
        Mode mode;
        bool secondStarts;
        bool firstStillPlays;
    };
    // The two plays are different members, "x" then "y", so the mode is seen to act across the
    // group and not just on repeats of one sound.
    for (const Case& c : {Case{Mode::alwaysPlay, true, true}, Case{Mode::ignoreIfPlaying, false, true},
                          Case{Mode::cutIfPlaying, true, false}}) {
        // Clears the earlier pass; otherwise "g" would be refused as an existing group and keep
        // its old mode.
        Sounds::Reset();
        lib::Events::Reset();
        RegisterXYZ();
        Sounds::RegisterGroup("g", {"x", "y"}, c.mode);
        const Sounds::Instance first = Sounds::Play("x");
        const Sounds::Instance second = Sounds::Play("y");
        EXPECT_EQ(second != nullptr, c.secondStarts) << static_cast<int>(c.mode);
        EXPECT_EQ(first->audioSource->isPlaying(), c.firstStillPlays) << static_cast<int>(c.mode);
        // Ignoring the group's rules always plays.
        EXPECT_NE(Sounds::Play("y", 1.0f, false, {}, true), nullptr);
        Sounds::Stop("g");
        Step();
    }
}

TEST_F(SoundsTest, PlayingAGroupPicksAMemberAndStopStopsThemAll) {
    RegisterXYZ();
    Sounds::RegisterGroup("g", {"x", "y", "z"});
    std::vector<std::string> picked;
    // Reads the ID straight from the result, so each of the twelve plays must start although the
    // earlier ones still sound: a group registered without a mode lets its members overlap. No
    // frame runs in between, so none of them has ended.
    for (int i = 0; i < 12; ++i) picked.push_back(Sounds::Play("g")->id);
    for (const char* id : {"x", "y", "z"}) EXPECT_NE(std::find(picked.begin(), picked.end(), id), picked.end()) << id;
    EXPECT_TRUE(Sounds::IsPlaying("g"));
    Sounds::Stop("g");
    Step();
    EXPECT_FALSE(Sounds::IsPlaying("g"));
}

TEST_F(SoundsTest, GroupMembersThatAreNotSoundsAreSkippedWithOneLine) {
    RegisterXYZ();
    struct Case {
        std::string id;
        std::vector<std::string> members;
        std::vector<std::string> kept;  // empty: no group
        std::string line;
    };
    // The cases build on each other and must stay in this order. "a" is refused, so "b" can keep
    // only "x"; "b" then exists as a group, and "c" skips it because a group does not count as a
    // registered sound.
    const Case cases[] = {
        {"loop", {"loop"}, {}, "Sounds: Trying to register group 'loop' but none of its members is a registered sound"},
        {"a", {"b"}, {}, "Sounds: Trying to register group 'a' but none of its members is a registered sound"},
        {"b", {"a", "x"}, {"x"}, "Sounds: Group 'b' skips members that are not registered sounds: 'a'"},
        {"c", {"b", "ghost", "y"}, {"y"}, "Sounds: Group 'c' skips members that are not registered sounds: 'b', 'ghost'"},
    };
    for (const Case& c : cases) {
        // Empties the collected lines, so the comparison below sees only what this registration
        // wrote.
        wooltest::TakeDevLogLines();
        Sounds::RegisterGroup(c.id, c.members);
        EXPECT_EQ(wooltest::TakeDevLogLines(), std::vector<std::string>{c.line}) << c.id;
        EXPECT_EQ(Sounds::GroupExists(c.id), !c.kept.empty()) << c.id;
        if (!c.kept.empty()) {
            EXPECT_EQ(Sounds::Group(c.id)->IDs, c.kept) << c.id;
        }
    }
    // "x" was kept by "b" alone, and the refused groups must not have left themselves in its list.
    EXPECT_EQ(Sounds::Registered("x")->inGroups.size(), 1u);
}

// Groups made to name themselves and each other afterwards, through their shared member
// lists: every operation on either ends, acting on its own sounds alone.
TEST_F(SoundsTest, GroupsThatReachThemselvesNeverGoRoundInACircle) {
    RegisterXYZ();
    Sounds::RegisterGroup("a", {"x"});
    Sounds::RegisterGroup("b", {"y"});
    // Registration would skip these names, so they are pushed straight into the lists. "a" now
    // holds {"x", "b"} and "b" holds {"y", "a", "b"}: a loop between the two and one of "b" on
    // itself.
    Sounds::Group("a")->IDs.push_back("b");
    Sounds::Group("b")->IDs.push_back("a");
    Sounds::Group("b")->IDs.push_back("b");
    struct Case {
        const char* group;
        const char* own;    // its sound
        const char* other;  // the other group's sound, left alone
    };
    for (const Case& c : {Case{"a", "x", "y"}, Case{"b", "y", "x"}}) {
        const Sounds::Instance own = Sounds::Play(c.own);
        const Sounds::Instance other = Sounds::Play(c.other);
        EXPECT_TRUE(Sounds::IsPlaying(c.group)) << c.group;
        // If the call followed the nested group, the other sound would drop to 0.5 as well; it is
        // expected to stay at 1.
        Sounds::Volume(c.group, 0.5f);
        Sounds::Fade(c.group, 0.2f, 1.0f);
        EXPECT_TRUE(own->fading) << c.group;
        // No frame runs between the fade and its cancelling, so the volume is still the 0.5 set
        // before it.
        Sounds::CancelFade(c.group);
        EXPECT_FLOAT_EQ(own->playingVolume, 0.5f) << c.group;
        EXPECT_FLOAT_EQ(other->playingVolume, 1.0f) << c.group;
        EXPECT_FALSE(other->fading) << c.group;
        Sounds::Stop(c.group);
        EXPECT_FALSE(own->audioSource->isPlaying()) << c.group;
        EXPECT_TRUE(other->audioSource->isPlaying()) << c.group;
        // Unloading walks the same member list, so it too has to come to an end.
        Sounds::Unload(c.group);
        // The other sound was left playing on purpose and is stopped here, so the second pass
        // starts from silence.
        Sounds::Stop(c.other);
        Step();
        EXPECT_FALSE(Sounds::IsPlaying(c.group)) << c.group;
    }
}

TEST_F(SoundsTest, UnknownNamesAreOneLineAndNothingElse) {
    EXPECT_EQ(Sounds::Play("nope"), nullptr);
    EXPECT_FALSE(Sounds::IsPlaying("nope"));
    Sounds::Stop("nope");
    Sounds::Fade("nope", 0.5f, 1.0f);
    Sounds::Volume("nope", 0.5f);
    // A count of exactly one per line shows both that the name is reported and that a call does
    // not report it twice.
    for (const char* line : {"Sounds: Trying to play unregistered sound 'nope'",
                             "Sounds: Trying to check IsPlaying for unknown ID 'nope'",
                             "Sounds: Trying to stop unknown ID 'nope'", "Sounds: Trying to fade unknown ID 'nope'",
                             "Sounds: Trying to set the volume of unknown ID 'nope'"}) {
        EXPECT_EQ(LogCount(line), 1) << line << "\n" << Log();
    }
}

TEST_F(SoundsTest, MusicReplacesMusicAndIsNotRestarted) {
    Sounds::RegisterMusic("music_a", 1.0f, true);
    Sounds::RegisterMusic("music_b", 1.0f, true);
    const Sounds::Instance a = Sounds::Play("music_a");
    Step();
    // A null result here means the track is already playing, and no second instance may appear in
    // the list.
    EXPECT_EQ(Sounds::Play("music_a"), nullptr);
    EXPECT_EQ(Sounds::playing().size(), 1u);
    const Sounds::Instance b = Sounds::Play("music_b");
    ASSERT_NE(b, nullptr);
    // No cross-fade has been set, so the old track stops within the Play call itself. Its instance
    // stays listed until the next update, which is why a frame runs before the list is counted.
    EXPECT_FALSE(a->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(b->playingVolume, 1.0f);
    Step();
    ASSERT_EQ(Sounds::playing().size(), 1u);
    EXPECT_EQ(Sounds::playing()[0], b);
}

TEST_F(SoundsTest, AStoppedOrDepartingTrackCanBeAskedForAgain) {
    Sounds::RegisterMusic("music_a", 1.0f, true);
    Sounds::RegisterMusic("music_b", 1.0f, true);
    // Stopped, before the tick that clears it away.
    const Sounds::Instance first = Sounds::Play("music_a");
    Step();
    Sounds::Stop("music_a");
    // The stopped instance is still in the list at this moment. The check against restarting must
    // therefore ask whether the track really plays, not whether an instance of it exists, or this
    // request would be lost.
    const Sounds::Instance again = Sounds::Play("music_a");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->audioSource->isPlaying());
    Step();
    EXPECT_EQ(Sounds::playing(), std::vector<Sounds::Instance>{again});

    // Cross-fading out for another track.
    Sounds::SetMusicCrossFadeOut(2.0f);
    Sounds::SetMusicCrossFadeIn(1.0f);
    const Sounds::Instance b = Sounds::Play("music_b");
    ASSERT_NE(b, nullptr);
    // Half a second into the two-second fade-out, so the first track is still audible and still
    // has an instance when it is asked for again.
    Step(30);
    ASSERT_TRUE(again->fading && again->fadeThenStop);
    // Asking for a departing track starts a new instance; the old one goes on fading to its end.
    const Sounds::Instance back = Sounds::Play("music_a");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->audioSource->isPlaying());
    EXPECT_TRUE(b->fading && b->fadeThenStop) << "the track it replaces goes out in its turn";
    // Two and a half seconds outlast both fade-outs and the one-second fade-in, so only the new
    // instance is left, at full volume.
    StepTo(engine::Time::time() + 2.5f);
    EXPECT_EQ(Sounds::playing(), std::vector<Sounds::Instance>{back});
    EXPECT_FLOAT_EQ(back->playingVolume, 1.0f);
    EXPECT_EQ(Sounds::Play("music_a"), nullptr) << "a track that plays is still not restarted";
}

TEST_F(SoundsTest, ACrossFadeTakesTheOldTrackDownAndTheNewOneUp) {
    Sounds::RegisterMusic("music_a", 1.0f, true);
    Sounds::RegisterMusic("music_b", 1.0f, true);
    Sounds::SetMusicCrossFadeOut(2.0f);
    Sounds::SetMusicCrossFadeIn(1.0f);
    // The times below are absolute, so they rely on the game clock starting near 0 in this test.
    const Sounds::Instance a = Sounds::Play("music_a", 0.8f);
    StepTo(1.0f);
    const Sounds::Instance b = Sounds::Play("music_b", 0.6f);
    // The new track starts silent and rises to the volume asked for, 0.6, not to 1.
    EXPECT_FLOAT_EQ(b->playingVolume, 0.0f);
    // Half a second into the change the old track has done a quarter of its 2 s: 0.8 * 0.75 = 0.6.
    // The new one has done half of its 1 s: 0.6 * 0.5 = 0.3.
    StepTo(1.5f);
    EXPECT_NEAR(a->playingVolume, 0.6f, 0.01f);
    EXPECT_NEAR(b->playingVolume, 0.3f, 0.01f);
    // The lengths are independent: the new track has been at its volume since 2.0, while the old
    // one plays on until 3.0.
    StepTo(2.5f);
    EXPECT_FLOAT_EQ(b->playingVolume, 0.6f);
    EXPECT_TRUE(a->audioSource->isPlaying());
    StepTo(3.1f);
    EXPECT_FALSE(Sounds::IsPlaying("music_a"));
    EXPECT_TRUE(Sounds::IsPlaying("music_b"));
}

TEST_F(SoundsTest, ADelayedFadeWaitsThenRunsFromTheVolumeAtItsStartAndCompletesOnce) {
    // The clip lasts two seconds and the test runs to four, so the sound has to be registered as
    // one that repeats.
    Sounds::Register("music_a", 1.0f, false, true, true);
    const Sounds::Instance x = Sounds::Play("music_a");
    int completions = 0;
    struct Counter {
        int* count;
        void Fired() { ++*count; }
    } counter{&completions};
    // After the target volume come the length of 2 s, the delay of 1 s, whether to stop at the
    // end, and the completion. The fade thus runs from 1.0 to 3.0. The counter is reached by
    // pointer and has to outlive the fade.
    Sounds::Fade("music_a", 0.5f, 2.0f, 1.0f, false, lib::Action::Of(&counter, &Counter::Fired, "Fired"));
    StepTo(0.5f);
    Sounds::Volume("music_a", 0.9f);  // the fade starts from what it finds
    StepTo(1.0f);
    EXPECT_FLOAT_EQ(x->playingVolume, 0.9f);
    // Halfway from 0.9 to 0.5 is 0.7. Had the fade remembered the volume of 1 from when it was
    // requested, this would read 0.75.
    StepTo(2.0f);
    EXPECT_NEAR(x->playingVolume, 0.7f, 0.01f);
    StepTo(3.5f);
    EXPECT_FLOAT_EQ(x->playingVolume, 0.5f);
    EXPECT_FALSE(x->fading);
    EXPECT_EQ(completions, 1);
    // The fade was told not to stop the sound, so it plays on at 0.5.
    EXPECT_TRUE(x->audioSource->isPlaying());
    // Another half second after the end shows that a finished fade is not completed again on later
    // frames.
    StepTo(4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundsTest, FadeOutStopsFadeInRisesAndCancelLeavesTheVolumeWhereItStood) {
    Sounds::Register("music_a", 1.0f, false, true, true);
    Sounds::Register("music_b", 1.0f, false, true, true);
    // Starts the sound itself, with no Play before it. No instance is taken from the call, so it
    // is fetched from the playing list while it is the only one there.
    Sounds::FadeIn("music_a", 1.0f);
    const Sounds::Instance a = Sounds::playing()[0];
    const Sounds::Instance b = Sounds::Play("music_b");
    Sounds::FadeOut("music_b", 1.0f);
    StepTo(0.5f);
    EXPECT_NEAR(a->playingVolume, 0.5f, 0.02f);
    EXPECT_NEAR(b->playingVolume, 0.5f, 0.02f);
    // Cancelling drops the fade without jumping to its target: the volume stays near 0.5 instead
    // of reaching 1.
    Sounds::CancelFade("music_a");
    StepTo(1.2f);
    EXPECT_NEAR(a->playingVolume, 0.5f, 0.02f);
    EXPECT_TRUE(Sounds::IsPlaying("music_a"));
    // The fade-out has run its full second by 1.2 and stops the sound, so the instance is gone and
    // not just silent.
    EXPECT_FALSE(Sounds::IsPlaying("music_b"));
}

TEST_F(SoundsTest, CancellingAFadeCallsItsCompletionUnlessToldNotAndKeepsThePlay) {
    Sounds::Register("music_a", 1.0f, false, true, true);
    for (const bool ignore : {false, true}) {
        const Sounds::Instance a = Sounds::Play("music_a");
        int completions = 0;
        // A fade to silence in one second, with no delay, that would stop the sound at its end.
        Sounds::Fade("music_a", 0.0f, 1.0f, 0.0f, true, lib::Action::Of([&completions] { ++completions; }));
        Step(30);
        Sounds::CancelFade("music_a", ignore);
        // The completion runs inside CancelFade, before any further frame. Passing true drops it
        // unheard.
        EXPECT_EQ(completions, ignore ? 0 : 1);
        EXPECT_FALSE(a->fading);
        // Goes past the moment at which the fade would have ended, so a stop left over from it
        // would show.
        Step(60);
        EXPECT_TRUE(a->audioSource->isPlaying()) << "the cancelled fade would have stopped it";
        EXPECT_NEAR(a->playingVolume, 0.5f, 0.02f);
        Sounds::Stop("music_a");
        Step();
    }
}

TEST_F(SoundsTest, UnloadStopsTheSoundAndFreesItsSamplesUntilItPlaysAgain) {
    RegisterXYZ();
    Sounds::RegisterGroup("g", {"x", "y"});
    Sounds::Play("x");
    ASSERT_TRUE(Sounds::Registered("x")->clip->isLoaded());
    // Unloading a group reaches its member "x". The playing sound has to be stopped first, as its
    // samples are about to be released.
    Sounds::Unload("g");
    Step();
    EXPECT_FALSE(Sounds::IsPlaying("x"));
    EXPECT_FALSE(Sounds::Registered("x")->clip->isLoaded());
    // Playing loads the samples again by itself; the sound does not have to be registered a second
    // time.
    EXPECT_TRUE(Sounds::Play("x")->audioSource->isPlaying());
    EXPECT_TRUE(Sounds::Registered("x")->clip->isLoaded());
}

TEST_F(SoundsTest, BadVolumesAndFadeLengthsAreRepairedWithOneLine) {
    Sounds::Register("music_a", 1.0f, false, true, true);
    const Sounds::Instance a = Sounds::Play("music_a", 1.5f);
    EXPECT_FLOAT_EQ(a->playingVolume, 1.0f);
    // NaN compares false with both limits, so a plain range check would let it through. It is
    // repaired to 1, as it has no nearest limit to go to.
    Sounds::Volume("music_a", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(a->playingVolume, 1.0f);
    Sounds::SetAudioVolume(-2.0f);
    EXPECT_FLOAT_EQ(Sounds::audioVolume(), 0.0f);
    Sounds::SetMusicVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Sounds::musicVolume(), 1.0f);
    Sounds::SetAudioVolume(1.0f);
    // A negative length counts as 0, so the fade reaches its target at the next update instead of
    // dividing by a length below zero.
    Sounds::Fade("music_a", 0.25f, -1.0f);
    Step();
    EXPECT_FLOAT_EQ(a->playingVolume, 0.25f);
    EXPECT_EQ(LogCount("Sounds: Volume 1.5 for 'music_a' is outside 0..1; using 1"), 1) << Log();
    EXPECT_EQ(LogCount("Sounds: Volume for 'music_a' is not a number; using 1"), 1) << Log();
    EXPECT_EQ(LogCount("Sounds: Volume -2 for 'audioVolume' is outside 0..1; using 0"), 1) << Log();
    EXPECT_EQ(LogCount("Sounds: Volume for 'musicVolume' is not a number; using 1"), 1) << Log();
    EXPECT_EQ(LogCount("Sounds: Fade of -1 seconds for 'music_a' counts as 0"), 1) << Log();
}

TEST_F(SoundsTest, PausingStopsFadesAndPlaysAndResumingShiftsTheFade) {
    Sounds::Register("music_a", 1.0f, false, true, true);
    const Sounds::Instance a = Sounds::Play("music_a");
    // A straight line from 1 to 0 in two seconds, so it stands at 0.5 when the pause comes at 1.0.
    Sounds::Fade("music_a", 0.0f, 2.0f, 0.0f, false);
    StepTo(1.0f);
    Sounds::SetPaused(true);
    EXPECT_TRUE(Sounds::paused());
    EXPECT_FALSE(a->audioSource->isPlaying());
    EXPECT_EQ(Sounds::Play("music_b"), nullptr);
    StepTo(6.0f);
    // Five seconds of paused time pass without moving the volume. The instance also stays in the
    // list although its source is not playing, or there would be nothing to resume.
    EXPECT_NEAR(a->playingVolume, 0.5f, 0.01f);
    EXPECT_EQ(Sounds::playing().size(), 1u);
    Sounds::SetPaused(false);
    EXPECT_TRUE(a->audioSource->isPlaying());
    // The fade was due to end at 2.0 and was paused for 5 s, so its end moves to 7.0. Left at 2.0,
    // it would be over on the first frame after resuming.
    EXPECT_NEAR(a->fadeEndTime, 7.0f, 0.02f);
    // At 6.5 the fade has run 1 s before the pause and 0.5 s after it: 1 - 1.5 / 2 = 0.25.
    StepTo(6.5f);
    EXPECT_NEAR(a->playingVolume, 0.25f, 0.01f);
}

TEST_F(SoundsTest, WhileUnfocusedFadesRunButFinishedInstancesStay) {
    Sounds::Register("x");
    Sounds::Play("x");
    lib::Events::Send(lib::Events::EVENT_APP_DEFOCUS);
    // One second, twice the length of the clip, so the sound has ended by any measure and only the
    // lost focus keeps it listed.
    Step(60);
    EXPECT_EQ(Sounds::playing().size(), 1u);
    lib::Events::Send(lib::Events::EVENT_APP_FOCUS);
    // The next update after focus returns does the clearing that was put off.
    Step();
    EXPECT_TRUE(Sounds::playing().empty());
}

TEST_F(SoundsTest, MutesAndVolumesReachEverySourceAndSurviveARestart) {
    Sounds::RegisterMusic("music_a", 0.5f, true);
    Sounds::Register("x");
    const Sounds::Instance music = Sounds::Play("music_a");
    const Sounds::Instance effect = Sounds::Play("x");
    // The play was started at 1, and the registered volume of 0.5 scales it.
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.5f);
    Sounds::SetMusicMute(true);
    // The mute works on the source's volume while the track plays on silently. Effects are
    // governed by their own setting and are left alone.
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.0f);
    EXPECT_FLOAT_EQ(SourceVolume(effect), 1.0f);
    Sounds::SetAudioVolume(0.25f);
    EXPECT_FLOAT_EQ(SourceVolume(effect), 0.25f);
    // After a restart the values can only come from the stored preferences, so setting them must
    // also have written them.
    Restart();
    EXPECT_TRUE(Sounds::musicMute());
    EXPECT_FALSE(Sounds::audioMute());
    EXPECT_FLOAT_EQ(Sounds::audioVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Sounds::musicVolume(), 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("musicMute"), 1);
}

TEST_F(SoundsTest, StoredSettingsOfTheWrongTypeAreReplacedByTheDefaults) {
    // A string where a number is stored, and below it an integer where a fraction is stored. The 3
    // is not converted and then limited to the range; it is dropped for the default.
    engine::PlayerPrefs::SetString("audioMute", "yes");
    engine::PlayerPrefs::SetInt("musicVolume", 3);
    EXPECT_FALSE(Sounds::audioMute());
    EXPECT_FLOAT_EQ(Sounds::musicVolume(), 1.0f);
    // The fallback of -1 tells a missing key from a stored 0: reading the bad setting has to write
    // the default back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("audioMute", -1), 0);
    EXPECT_EQ(LogCount("Sounds: Stored setting 'audioMute' has the wrong type; using 0"), 1) << Log();
    EXPECT_EQ(LogCount("Sounds: Stored setting 'musicVolume' has the wrong type; using 1"), 1) << Log();
}

TEST_F(SoundsTest, ASceneChangeStopsEffectsAndKeepsMusicPlayingInTheContainer) {
    Sounds::RegisterMusic("music_a", 1.0f, true);
    Sounds::Register("x");
    const Sounds::Instance music = Sounds::Play("music_a");
    const Sounds::Instance effect = Sounds::Play("x");
    // Only the event is sent and no scene is loaded, so what follows is the work of the library's
    // own listener.
    lib::Events::Send(Sounds::EVENT_PRE_SCENE_CHANGE);
    EXPECT_FALSE(effect->audioSource->isPlaying());
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_TRUE(Sounds::audioContainer()->survivesSceneLoad());
    // The listener belongs to the scene and goes with it. The container must leave it and become a
    // root object before the load, or the music would be destroyed along with the camera.
    EXPECT_EQ(Sounds::audioContainer()->transform()->parent(), nullptr);
    lib::Events::Send(Sounds::EVENT_POST_SCENE_CHANGE);
    // After the load the container is attached to the listener again, so sounds follow it once
    // more.
    EXPECT_EQ(Sounds::audioContainer()->transform()->parent()->gameObject(), Sounds::listener());
}

TEST_F(SoundsTest, WithoutAListenerTheSceneIsNamedInOneLine) {
    // Destroyed at once rather than at the end of the frame, since Init looks for a listener right
    // away.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Main Camera"));
    Sounds::Init();
    EXPECT_EQ(LogCount("Sounds: Could not find audio listener in scene "), 1) << Log();
    EXPECT_EQ(Sounds::listener(), nullptr);
}

TEST_F(SoundsTest, ReportsListUsageInCountOrderAndTheUnregisteredFiles) {
    RegisterXYZ();
    Sounds::Play("x");
    Sounds::Play("x");
    Sounds::Play("z");
    Sounds::Play("z");
    Sounds::ReportUsage();
    const std::string log = Log();
    EXPECT_NE(log.find("Sounds: Found 3 registered sounds and 0 groups\n"), std::string::npos) << log;
    const std::size_t y = log.find("     0 plays: y");
    const std::size_t x = log.find("     2 plays: x");
    const std::size_t z = log.find("     2 plays: z");
    ASSERT_NE(y, std::string::npos) << log;
    // The least played comes first. "x" and "z" tie at 2 and must come out in that order.
    EXPECT_LT(y, x);
    EXPECT_LT(x, z);
    Sounds::ReportErrors();
    // Of the nine files written by the fixture, "x", "y" and "z" are registered. That leaves the
    // click, three snips and two tracks.
    EXPECT_EQ(LogCount("Sounds: Found 6 unregistered sounds in Resources:"), 1) << Log();
    EXPECT_EQ(LogCount("  Unregistered: click"), 1);
}

TEST_F(SoundsTest, NotesNameTheirFrequenciesAndShiftThePitch) {
    struct Case {
        const char* note;
        float hz;
    };
    // An "s" after the letter raises the note a semitone and an "f" lowers it, so "as0" and "bf0"
    // are the same pitch. Capitals are accepted, and each octave doubles the frequency: a4 at 440
    // Hz is 27.5 four octaves down.
    for (const Case& c : {Case{"a0", 27.5f}, Case{"as0", 29.1352f}, Case{"bf0", 29.1352f}, Case{"gf1", 46.2493f},
                          Case{"gf2", 92.4986f}, Case{"fs4", 369.994f}, Case{"fs6", 1479.98f}, Case{"fs7", 2959.96f},
                          Case{"A4", 440.0f}, Case{"c8", 4186.01f}, Case{"af1", 51.9131f}}) {
        EXPECT_FLOAT_EQ(Sounds::NoteHz(c.note), c.hz) << c.note;
    }
    EXPECT_EQ(Sounds::NoteHz("h2"), 0.0f);
    EXPECT_EQ(LogCount("Sounds: Could not decode note h2"), 1);
    Sounds::Register("x");
    const Sounds::Instance x = Sounds::Play("x");
    // The pitch is the ratio of the two notes, 880 / 440 = 2.
    Sounds::PitchShift(x, "a4", "a5");
    EXPECT_FLOAT_EQ(x->audioSource->pitch, 2.0f);
    // "c9" is not accepted as a note, so the pitch keeps its earlier value instead of being set
    // from a ratio without a meaning.
    Sounds::PitchShift(x, "a4", "c9");
    EXPECT_FLOAT_EQ(x->audioSource->pitch, 2.0f);
}

// The sound itself, as the mixer puts it out: each channel of a frame's block is the level
// of one track (a constant clip on one side only) times its volume in that frame. Levels are
// compared with the left track heard alone at full volume, whatever gain the mix applies.
class SoundsHeardTest : public SoundsTest {
protected:
    static constexpr float kLevel = 0.2f;
    // Each track is silent on one side, so a single mix shows both volumes without the tracks
    // adding up. Both are registered as music, which makes one replace the other.
    void SetUp() override {
        SoundsTest::SetUp();
        WriteResource("resources/Audio/left.wav", wooltest::MakeStereoWav(44100, kLevel, 0.0f));
        WriteResource("resources/Audio/right.wav", wooltest::MakeStereoWav(44100, 0.0f, kLevel));
        Sounds::RegisterMusic("left", 1.0f, true);
        Sounds::RegisterMusic("right", 1.0f, true);
    }
    // The mean level of each channel in the block mixed at the end of the last frame.
    static std::pair<float, float> Heard() {
        // Samples alternate left and right. The clips are constant, so the mean of a channel is
        // its level without any wave to cancel out. An empty mix gives 0 / 0, and the resulting
        // NaN fails the comparisons made with it.
        const std::vector<float>& mix = engine::AudioModule::Current()->lastSilentMix();
        double left = 0.0, right = 0.0;
        for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
            left += mix[i];
            right += mix[i + 1];
        }
        const double frames = static_cast<double>(mix.size() / 2);
        return {static_cast<float>(left / frames), static_cast<float>(right / frames)};
    }
    struct Expected {
        float time;         // game seconds
        float left, right;  // volumes the two tracks are heard at
    };
    // Starts the left track at full volume and hears it once, for the reference level.
    void StartLeft() {
        Sounds::Play("left");
        // The block is mixed at the end of a frame, so one has to run before anything can be
        // heard.
        Step();
        fullLevel_ = Heard().first;
        // Guards the reference itself: with silence as full level, every expected value would be 0
        // and a mixer putting out nothing would pass.
        ASSERT_GT(fullLevel_, kLevel / 2);
    }
    // StepTo only moves forward, so the checks must be listed in rising time. The tolerance is 2%
    // of full level, while one frame of the fades used here changes the volume by less than 1%.
    void ExpectHeard(std::initializer_list<Expected> checks) {
        for (const Expected& c : checks) {
            StepTo(c.time);
            const auto [left, right] = Heard();
            EXPECT_NEAR(left, fullLevel_ * c.left, 0.02f * fullLevel_) << "left at " << c.time;
            EXPECT_NEAR(right, fullLevel_ * c.right, 0.02f * fullLevel_) << "right at " << c.time;
        }
    }
    float fullLevel_ = 0.0f;
};

TEST_F(SoundsHeardTest, AFadeIsHeardAsAStraightLineFromItsVolumeToSilence) {
    StartLeft();
    Sounds::FadeOut("left", 2.0f);
    // Times are counted from here because StartLeft has already used a frame. After 0.5 s of the 2
    // s fade, 1 - 0.5 / 2 = 0.75 of the level should be left.
    const float start = engine::Time::time();
    ExpectHeard({{start + 0.5f, 0.75f, 0.0f}, {start + 1.0f, 0.5f, 0.0f}, {start + 1.5f, 0.25f, 0.0f},
                 {start + 2.1f, 0.0f, 0.0f}});
    EXPECT_TRUE(Sounds::playing().empty());
}

TEST_F(SoundsHeardTest, ACrossFadeIsHeardAsTheTwoTracksOverlapping) {
    Sounds::SetMusicCrossFadeOut(2.0f);
    Sounds::SetMusicCrossFadeIn(1.0f);
    // The fade-in is already set, yet the first track has to start at full volume: there is no
    // music to replace, so nothing is crossed. A track rising from 0 would spoil the reference
    // level.
    StartLeft();
    // The right track climbs to 0.5 within a second, so it is at 0.25 when the left is at 0.75. It
    // then holds while the left needs another second to fall silent.
    Sounds::Play("right", 0.5f);
    const float start = engine::Time::time();
    ExpectHeard({{start + 0.5f, 0.75f, 0.25f}, {start + 1.0f, 0.5f, 0.5f}, {start + 1.5f, 0.25f, 0.5f},
                 {start + 2.1f, 0.0f, 0.5f}});
    ASSERT_EQ(Sounds::playing().size(), 1u);
    EXPECT_EQ(Sounds::playing()[0]->id, "right");
}

}  // namespace
