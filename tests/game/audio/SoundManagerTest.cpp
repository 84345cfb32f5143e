#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/GroomingFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/flow/SpokenPrompt.h"
#include "ui/languagetable/Localization.h"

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

// With a cross-fade the old track sinks while the new one rises, both at once for a moment;
// then the old one stops and the new one plays at its own volume.
TEST_F(SoundManagerTest, ACrossFadeLetsTheOldTrackSinkWhileTheNewOneRises) {
    MakeSounds(5.0f);
    for (const auto& track : sounds->music) track->volume = 0.8f;
    sounds->musicCrossFade = 1.0f;
    sounds->PlayMusic(SoundManager::MUSIC_MAIN_MENU);
    EXPECT_FLOAT_EQ(sounds->music[0]->volume, 0.0f) << "the first track rises from silence too";
    Step(70);
    EXPECT_FLOAT_EQ(sounds->music[0]->volume, 0.8f);
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    Step(30);
    EXPECT_TRUE(sounds->music[0]->isPlaying());
    EXPECT_TRUE(sounds->music[1]->isPlaying());
    EXPECT_NEAR(sounds->music[0]->volume, 0.4f, 0.03f);
    EXPECT_NEAR(sounds->music[1]->volume, 0.4f, 0.03f);
    Step(40);
    EXPECT_FALSE(sounds->music[0]->isPlaying()) << "the old track stops once silent";
    EXPECT_FLOAT_EQ(sounds->music[1]->volume, 0.8f);
    // Going back before the fade ends turns the sinking track round without restarting it.
    sounds->PlayMusic(SoundManager::MUSIC_MAIN_MENU);
    Step(20);
    const float into = sounds->music[1]->time();
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    Step(70);
    EXPECT_GT(sounds->music[1]->time(), into);
    EXPECT_FLOAT_EQ(sounds->music[1]->volume, 0.8f);
    EXPECT_FALSE(sounds->music[0]->isPlaying());
    sounds->StopMusic();
    Step(70);
    EXPECT_FALSE(sounds->music[1]->isPlaying()) << "stopping the music lets it sink and stop";
}

// Turning the music off stops it and leaves the effects alone; the choice of track is kept
// for when it comes back on, and the setting outlasts the program.
TEST_F(SoundManagerTest, TheMusicSettingSilencesOnlyTheMusicAndIsKept) {
    MakeSounds(5.0f);
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    ASSERT_TRUE(sounds->music[1]->isPlaying());
    sounds->ToggleMusic();
    EXPECT_FALSE(sounds->musicOn());
    EXPECT_FALSE(sounds->music[1]->isPlaying());
    sounds->PlaySound(SoundManager::SFX_BELL_ON_DOOR);
    EXPECT_TRUE(Playing(SoundManager::SFX_BELL_ON_DOOR)) << "effects keep their own setting";
    sounds->PlayMusic(SoundManager::MUSIC_MAIN_MENU);
    EXPECT_FALSE(sounds->music[0]->isPlaying());
    EXPECT_EQ(sounds->currMusicTrack, SoundManager::MUSIC_MAIN_MENU);

    Restart();
    MakeSounds(5.0f);
    EXPECT_FALSE(sounds->musicOn()) << "the setting survives a restart";
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    EXPECT_FALSE(sounds->music[1]->isPlaying());
    sounds->SetMusicOn(true);
    EXPECT_TRUE(sounds->music[1]->isPlaying()) << "the chosen track starts when the music comes back";
    Restart();
    MakeSounds();
    EXPECT_TRUE(sounds->musicOn());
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

// The game's own sounds, as the grooming scene sets them up, heard through the mixer.
class GameSoundsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("grooming"));
        sounds = SoundManager::sInst;
        ASSERT_NE(sounds, nullptr);
    }

    // A clip as the game plays it: at its source's volume.
    struct Heard {
        std::shared_ptr<engine::AudioClip> clip;
        float gain = 1.0f;
    };
    // Every slot that holds a clip, effects first, then the music tracks, then every spoken
    // prompt in every language on the voice's source.
    std::vector<Heard> Sounds() const {
        std::vector<Heard> all;
        for (const auto& list : {&sounds->sfx, &sounds->music}) {
            for (const auto& source : *list) {
                if (source && source->clip) all.push_back({source->clip, source->volume});
            }
        }
        std::ifstream prompts(std::string(WOOL_SOURCE_DIR) + "/assets/sound/prompts.txt");
        for (std::string key; std::getline(prompts, key);) {
            if (!key.starts_with('#')) continue;
            for (const std::string& language : ui::Localization::knownLanguages()) {
                auto clip = engine::Resources::Load<engine::AudioClip>(game::SpokenPrompt::ClipPath(key, language));
                EXPECT_NE(clip, nullptr) << key << " in " << language;
                if (clip) all.push_back({clip, sounds->voice->volume});
            }
        }
        return all;
    }

    SoundManager* sounds = nullptr;
};

// The RMS of the loudest stretch of `window` frames of a mono signal (the whole signal, taken
// as silence beyond its end, when it is shorter): how loud a sound seems at its loudest.
double LoudestRms(const std::vector<float>& samples, std::size_t window) {
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        best = std::max(best, sum);
    }
    return std::sqrt(best / static_cast<double>(window));
}

// Each sound played alone through the mixer at its slot's volume, the spoken prompts too: the
// loudest is less than three times as loud as the quietest, over their loudest tenth of a second.
TEST_F(GameSoundsTest, NoSoundIsThreeTimesLouderThanAnother) {
    constexpr int kRate = engine::AudioModule::kOutputFrequency;
    constexpr std::size_t kWindow = kRate / 10;   // frames: a tenth of a second
    constexpr int kMostFrames = 2 * kRate;        // long sounds and loops are heard for 2 s
    std::string loudest, quietest;
    double most = 0.0, least = 1e9;
    for (const Heard& sound : Sounds()) {
        engine::AudioMixer mixer(kRate);
        engine::VoiceSettings settings;
        settings.gain = sound.gain;
        auto clip = sound.clip->Data();
        ASSERT_NE(clip, nullptr) << sound.clip->name();
        mixer.Start(clip, settings);
        std::vector<float> stereo(2 * static_cast<std::size_t>(kMostFrames));
        mixer.Mix(stereo.data(), kMostFrames);
        std::vector<float> mono(kMostFrames);
        for (int i = 0; i < kMostFrames; ++i) mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
        const double rms = LoudestRms(mono, kWindow);
        if (rms > most) most = rms, loudest = sound.clip->name();
        if (rms < least) least = rms, quietest = sound.clip->name();
    }
    ASSERT_GT(least, 0.0) << quietest << " is silent";
    EXPECT_LT(most / least, 3.0) << loudest << " (" << most << ") against " << quietest << " (" << least << ")";
}

// The loudest moment of play: the clippers humming and cutting, the spray, the music and a
// handful of effects at once. The mixer's output stays off full scale in every sample.
TEST_F(GameSoundsTest, TheLoudestMomentOfPlayNeverReachesFullScale) {
    sounds->PlayMusic(SoundManager::MUSIC_BARBER);
    for (SoundManager::eSfx effect :
         {SoundManager::SFX_CLIPPERS_IDLE, SoundManager::SFX_CLIPPERS_CUTTING, SoundManager::SFX_HAIRSPRAY,
          SoundManager::SFX_SCISSORS_SNIP_01, SoundManager::SFX_CLIP_04, SoundManager::SFX_GROWER_02,
          SoundManager::SFX_AHHHS_03, SoundManager::SFX_BELL_ON_DOOR, SoundManager::SFX_BUBBLES,
          SoundManager::SFX_TOOL_SEELCT}) {
        sounds->PlaySound(effect);
    }
    constexpr int kFrames = 30;  // half a second, the effects' loudest part
    float peak = 0.0f;
    std::size_t heard = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        Step();
        for (float sample : engine::AudioModule::Current()->lastSilentMix()) peak = std::max(peak, std::fabs(sample));
        heard += engine::AudioModule::Current()->lastSilentMix().size();
    }
    EXPECT_GT(heard, 0u);
    EXPECT_GT(peak, 0.5f) << "the moment is loud";
    EXPECT_LT(peak, 1.0f);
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
