/*
 * Checks which effects and music tracks start, keep going, restart or stay silent, then compares
 * the sound list on disk with the manager's names and with the scenes that use them. The first
 * group builds its manager with MakeSounds, which has to run before sounds is used, and moves time
 * with Step, 18 steps being 0.3 s, so clip lengths and step counts depend on each other. The
 * second group reads sounds.txt through SoundList, whose order must match the slot order: effects
 * first, then music.
 */
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "tests/game/GroomingFixture.h"

namespace wooltest {
namespace {

using game::SoundManager;

class SoundManagerTest : public GroomingFixture {
protected:
    bool Playing(int slot) const { return sounds->sfx[slot]->isPlaying(); }
    // Counts over a run of neighbouring slots, so a family has to be numbered without gaps. Each
    // slot in the run must hold a source, because Playing dereferences it.
    int PlayingCount(int first, int count) const {
        int n = 0;
        for (int k = 0; k < count; ++k) n += Playing(first + k) ? 1 : 0;
        return n;
    }
};

TEST_F(SoundManagerTest, HelloAnEffectPlaysToItsEnd) {
    MakeSounds(0.2f);
    sounds->PlaySound(SoundManager::SFX_BELL_ON_DOOR);
    EXPECT_TRUE(Playing(SoundManager::SFX_BELL_ON_DOOR));
    // 20 steps are about 0.33 s, longer than the 0.2 s clip.
    Step(20);
    EXPECT_FALSE(Playing(SoundManager::SFX_BELL_ON_DOOR));
}

TEST_F(SoundManagerTest, WithoutInterruptionAPlayingEffectIsNotRestarted) {
    MakeSounds(1.0f);
    sounds->PlaySound(SoundManager::SFX_TOWEL_DRY, true);
    // About 0.33 s into a 1 s clip, so the effect is still playing when it is asked for again. Had
    // it ended, a fresh start would be right and the comparison with into would mean nothing.
    Step(20);
    const float into = sounds->sfx[SoundManager::SFX_TOWEL_DRY]->time();
    sounds->PlaySound(SoundManager::SFX_TOWEL_DRY, false);
    EXPECT_GE(sounds->sfx[SoundManager::SFX_TOWEL_DRY]->time(), into);
    sounds->PlaySound(SoundManager::SFX_TOWEL_DRY, true);
    EXPECT_LT(sounds->sfx[SoundManager::SFX_TOWEL_DRY]->time(), into) << "interrupting starts it over";
}

TEST_F(SoundManagerTest, AFamilyMemberIsNotStartedWhileAnyOfItsFamilyPlays) {
    MakeSounds(0.3f);
    sounds->PlaySound(SoundManager::SFX_COMBING_02, true);
    // The call names the first member and the family size. The second member is already sounding,
    // so neither of the others may join it and the count stays at 1.
    sounds->PlaySound(SoundManager::SFX_COMBING_01, 3, false);
    EXPECT_EQ(PlayingCount(SoundManager::SFX_COMBING_01, 3), 1);
    EXPECT_TRUE(Playing(SoundManager::SFX_COMBING_02));
    Step(30);
    ASSERT_EQ(PlayingCount(SoundManager::SFX_COMBING_01, 3), 0);
    // Many tries once it has ended pick every member, one at a time.
    std::set<int> picked;
    // If each member is equally likely, the chance that 40 tries miss one of the three is about 3
    // x (2/3)^40, under one in a million.
    for (int i = 0; i < 40; ++i) {
        sounds->PlaySound(SoundManager::SFX_COMBING_01, 3, false);
        EXPECT_EQ(PlayingCount(SoundManager::SFX_COMBING_01, 3), 1);
        for (int k = 0; k < 3; ++k) {
            if (Playing(SoundManager::SFX_COMBING_01 + k)) picked.insert(k);
        }
        // Without this stop the member just started would block the next try, and the loop would
        // see a single choice.
        sounds->StopAllSounds();
    }
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(SoundManagerTest, AnEmptySlotIsReportedAndSilent) {
    MakeSounds();
    game::Global::debugLogging = true;
    sounds->sfx[SoundManager::SFX_CAPTURE] = nullptr;
    sounds->PlaySound(SoundManager::SFX_CAPTURE);
    EXPECT_EQ(console_.Count("No sound to play: SFX_CAPTURE"), 1);
    sounds->StopSound(SoundManager::SFX_CAPTURE);
    sounds->StopSound(static_cast<SoundManager::eSfx>(99));  // out of range: ignored
}

TEST_F(SoundManagerTest, TheMusicPlayingIsNotRestartedButTheChoiceIsLogged) {
    MakeSounds(2.0f);
    game::Global::debugLogging = true;
    sounds->PlayMusic(SoundManager::MUSIC_MAIN_MENU);
    Step(30);
    // About half a second in. The second request for the same track adds a log line but must leave
    // this position alone, whereas the call without a track further down goes back to the start.
    const float into = sounds->music[0]->time();
    sounds->PlayMusic(SoundManager::MUSIC_MAIN_MENU);
    EXPECT_EQ(console_.Count("Play music: MUSIC_MAIN_MENU"), 2);
    EXPECT_GE(sounds->music[0]->time(), into);
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    EXPECT_FALSE(sounds->music[0]->isPlaying());
    EXPECT_TRUE(sounds->music[1]->isPlaying());
    sounds->StopMusic();
    EXPECT_EQ(sounds->currMusicTrack, SoundManager::MUSIC_OFF);
    EXPECT_FALSE(sounds->music[1]->isPlaying());
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    Step(30);
    sounds->PlayMusic();
    EXPECT_LT(sounds->music[1]->time(), 0.1f) << "PlayMusic() restarts the current track";
}

TEST_F(SoundManagerTest, InSilentModeNothingStartsButTheTrackStillChanges) {
    MakeSounds();
    SoundManager::soundMode = 0;
    // These three calls take the single, family and delayed forms, so each way of starting an
    // effect is tried in silent mode.
    sounds->PlaySound(SoundManager::SFX_MENU_SELECT);
    sounds->PlaySound(SoundManager::SFX_CLIP_01, 4, false);
    sounds->PlaySound(SoundManager::SFX_BUBBLES, 0.5f);
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    EXPECT_EQ(PlayingCount(0, SoundManager::SFX_COUNT), 0);
    EXPECT_FALSE(sounds->music[1]->isPlaying());
    EXPECT_EQ(sounds->currMusicTrack, SoundManager::MUSIC_BARBER);
}

TEST_F(SoundManagerTest, ADelayedEffectWaitsBeforeItPlays) {
    MakeSounds(1.0f);
    // 22050 samples / 44100 per second = 0.5 s. The source already counts as playing during the
    // wait, so time() is what tells waiting from sounding.
    sounds->PlaySound(SoundManager::SFX_BUBBLES, 22050.0f);  // delay samples at the clip's 44.1 kHz
    EXPECT_TRUE(Playing(SoundManager::SFX_BUBBLES));
    EXPECT_FLOAT_EQ(sounds->sfx[SoundManager::SFX_BUBBLES]->time(), 0.0f);
    Step(18);  // 0.3 s of the 0.5 s wait
    EXPECT_FLOAT_EQ(sounds->sfx[SoundManager::SFX_BUBBLES]->time(), 0.0f);
    // 36 steps make 0.6 s, which is 0.1 s past the wait.
    Step(18);
    EXPECT_GT(sounds->sfx[SoundManager::SFX_BUBBLES]->time(), 0.0f);
}

// The sound list the build, the scenes and the manager share (assets/sound/sounds.txt).
struct ListedSound {
    std::string slot;
    std::string clip;
};

// A file that cannot be opened gives an empty list rather than an error; the size assertions in
// the callers turn that into a failure.
std::vector<ListedSound> SoundList() {
    std::ifstream in(std::string(WOOL_SOURCE_DIR) + "/assets/sound/sounds.txt");
    std::vector<ListedSound> sounds;
    for (std::string line; std::getline(in, line);) {
        // A line without # is kept whole, since find then returns npos and substr takes
        // everything. Lines with fewer than two words are dropped.
        std::istringstream words(line.substr(0, line.find('#')));
        ListedSound sound;
        if (words >> sound.slot >> sound.clip) sounds.push_back(sound);
    }
    return sounds;
}

TEST(SoundListTest, TheManagersSlotsAreTheListsInItsOrder) {
    const std::vector<ListedSound> sounds = SoundList();
    // MUSIC_OFF follows the real tracks and so doubles as their number. The equal size also keeps
    // the indexing below in range.
    ASSERT_EQ(sounds.size(), std::size_t{SoundManager::SFX_COUNT} + std::size_t{SoundManager::MUSIC_OFF});
    for (int i = 0; i < SoundManager::SFX_COUNT; ++i) {
        EXPECT_EQ(sounds[i].slot, SoundManager::SfxName(static_cast<SoundManager::eSfx>(i)));
    }
    for (int i = 0; i < SoundManager::MUSIC_OFF; ++i) {
        EXPECT_EQ(sounds[SoundManager::SFX_COUNT + i].slot, SoundManager::MusicName(static_cast<SoundManager::eMusic>(i)));
    }
}

// Every scene with a sound manager fills each slot with the listed clip, and the clip loads.
class SceneSoundsTest : public EngineFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneSoundsTest, EverySlotLoadsItsListedClip) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(GetParam()));
    const SoundManager* sounds = SoundManager::sInst;
    ASSERT_NE(sounds, nullptr);
    const std::vector<ListedSound> listed = SoundList();
    ASSERT_EQ(sounds->sfx.size() + sounds->music.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const bool effect = i < sounds->sfx.size();
        // One index runs over both arrays, so the first i past the effects is music[0].
        const engine::AudioSource* source = effect ? sounds->sfx[i].Get() : sounds->music[i - sounds->sfx.size()].Get();
        ASSERT_NE(source, nullptr) << listed[i].slot;
        ASSERT_NE(source->clip, nullptr) << listed[i].slot << " loads no clip";
        EXPECT_EQ(source->clip->name(), listed[i].clip) << listed[i].slot;
        EXPECT_GT(source->clip->length(), 0.0f) << listed[i].slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSoundsTest, ::testing::Values("grooming", "woolgame"));

}  // namespace
}  // namespace wooltest
