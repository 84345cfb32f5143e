// The spoken prompts in the game's own scene, heard through the mixer: a page's words are said
// in the language in force when the page appears, a language chosen later speaks the next
// prompt, the music sinks under a prompt and rises after it, silent mode keeps them quiet,
// and a voice the build did not make is one console line and silence.
#include "game/shell/flow/SpokenPrompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/SoundManager.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/NavigationManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/languagetable/Localization.h"

namespace wooltest {
namespace {

using game::NavigationManager;
using game::SoundManager;
using game::SpokenPrompt;

constexpr float kAudible = 0.01f;  // RMS of a frame's mix

class SpokenPromptTest : public EngineFixture {
protected:
    void StartGame() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
        ASSERT_TRUE(RunUntil([] { return NavigationManager::CurrentPage() == game::EP_TITLE; }));
        ASSERT_TRUE(RunUntil(Idle));  // the title's transition holds the input lock
    }
    static bool Idle() { return NavigationManager::sInst->state == game::ES_IDLE; }
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) Step();
        return condition();
    }
    // The music button's setting off, and the track faded out.
    void MusicOff() {
        Sounds().SetMusicOn(false);
        ASSERT_TRUE(RunUntil([] { return !Sounds().music[SoundManager::MUSIC_MAIN_MENU]->isPlaying(); }));
    }
    static SoundManager& Sounds() { return *SoundManager::sInst; }
    static engine::AudioSource& Voice() { return *Sounds().voice; }
    static std::shared_ptr<engine::AudioClip> VoiceFor(const char* key, const char* language) {
        return engine::Resources::Load<engine::AudioClip>(SpokenPrompt::ClipPath(key, language));
    }
    // The RMS of the last frame's mix.
    static float Heard() {
        const auto& mix = engine::AudioModule::Current()->lastSilentMix();
        double sum = 0.0;
        for (float s : mix) sum += double(s) * s;
        return mix.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
    }
    // The loudest frame's mix over `frames` frames.
    float LoudestFrame(int frames) {
        float most = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Step();
            most = std::max(most, Heard());
        }
        return most;
    }
    // The title's play button: the help first, its OK button on to the capture page.
    void Play() {
        NavigationManager::sInst->StartGame();
        ASSERT_TRUE(RunUntil(Idle));
    }
    void ShowCapture() {
        NavigationManager::sInst->PopHelpPage();
        ASSERT_TRUE(RunUntil(Idle));
    }
};

// Each page's words come in the device's language, and a language chosen while playing
// speaks the next page's words: a different voice for each.
TEST_F(SpokenPromptTest, APageSaysItsWordsInTheLanguageInForce) {
    StartGame();
    ui::Localization::SetLanguage("French");
    MusicOff();  // only the voice can sound
    EXPECT_FALSE(Sounds().speaking()) << "the title page has nothing to say";
    EXPECT_LT(LoudestFrame(5), kAudible);
    Play();
    EXPECT_EQ(Voice().clip, VoiceFor("#Help_Text", "French")) << "the help says what to do";
    ShowCapture();
    const auto french = VoiceFor("#Capture_Guide", "French");
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(Voice().clip, french) << "the capture page speaks as it appears, cutting the help short";
    EXPECT_TRUE(Sounds().speaking());
    EXPECT_GT(LoudestFrame(30), kAudible) << "the prompt sounds through the mixer";

    ui::Localization::SetLanguage("German");
    NavigationManager::sInst->ShowBarber();
    ASSERT_TRUE(RunUntil(Idle));
    const auto german = VoiceFor("#Barber_Choose", "German");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(Voice().clip, german);
    EXPECT_TRUE(Sounds().speaking());
    EXPECT_NE(german, VoiceFor("#Barber_Choose", "French"));
    EXPECT_NE(german->samples(), VoiceFor("#Barber_Choose", "French")->samples()) << "two languages, two recordings";
    ASSERT_TRUE(RunUntil([] { return !Sounds().speaking(); }, 10.0f)) << "a prompt ends";
    EXPECT_LT(LoudestFrame(5), kAudible) << "and the page is quiet after it";
}

// A question over a page asks itself; once answered "no", the page beneath is in front again
// and says its own words again.
TEST_F(SpokenPromptTest, AQuestionSpeaksAndThePageBeneathSpeaksAgainAfterIt) {
    StartGame();
    Play();
    ShowCapture();
    ASSERT_EQ(Voice().clip, VoiceFor("#Capture_Guide", "English"));
    NavigationManager::sInst->ShowHomeConfirm();
    ASSERT_TRUE(RunUntil(Idle));
    EXPECT_EQ(Voice().clip, VoiceFor("#HomeConfirm_Question", "English"));
    EXPECT_TRUE(Sounds().speaking());
    NavigationManager::sInst->CancelHomeConfirm();
    ASSERT_TRUE(RunUntil(Idle));
    EXPECT_EQ(Voice().clip, VoiceFor("#Capture_Guide", "English"));
    EXPECT_TRUE(Sounds().speaking());
}

// The menu music sinks to a share of its level while the capture page speaks, and comes back
// once the prompt has ended; it never stops.
TEST_F(SpokenPromptTest, TheMusicSinksUnderAPromptAndRisesAfter) {
    StartGame();
    engine::AudioSource& menu = *Sounds().music[SoundManager::MUSIC_MAIN_MENU];
    ASSERT_TRUE(RunUntil([&] { return menu.isPlaying() && menu.volume > 0.0f; }));
    Step(120);  // the track has risen to its own level
    const float full = menu.volume;
    ASSERT_GT(full, 0.0f);
    Play();
    ASSERT_TRUE(Sounds().speaking());
    Step(static_cast<int>(Sounds().duckTime * 60) + 2);
    ASSERT_TRUE(Sounds().speaking());
    EXPECT_NEAR(menu.volume, full * Sounds().musicDuck, 0.01f) << "the music makes room for the words";
    EXPECT_TRUE(menu.isPlaying());
    ASSERT_TRUE(RunUntil([] { return !Sounds().speaking(); }, 10.0f));
    Step(static_cast<int>(Sounds().duckTime * 60) + 2);
    EXPECT_FLOAT_EQ(menu.volume, full) << "and comes back after them";
    EXPECT_GT(LoudestFrame(5), kAudible);
}

// The sound setting that silences the effects silences the prompts; the music setting does not.
TEST_F(SpokenPromptTest, SilentModeKeepsThePromptsQuietButTheMusicSettingDoesNot) {
    StartGame();
    SoundManager::soundMode = 0;
    Play();
    EXPECT_FALSE(Sounds().speaking());
    EXPECT_LT(LoudestFrame(30), kAudible);

    SoundManager::soundMode = 1;
    MusicOff();
    ShowCapture();
    EXPECT_TRUE(Sounds().speaking()) << "the music off, the words still come";
    EXPECT_EQ(Voice().clip, VoiceFor("#Capture_Guide", "English"));
}

// Words the build made no voice for: one console line, silence, and the game goes on.
TEST_F(SpokenPromptTest, AMissingVoiceIsOneLineAndSilence) {
    StartGame();
    MusicOff();
    auto* label = engine::GameObject::Create("Unvoiced");
    label->SetActive(false);
    label->AddComponent<SpokenPrompt>()->key = "#Play";
    label->SetActive(true);
    Step(30);
    EXPECT_EQ(console_.Count("No voice to speak: Voices/English/play"), 1);
    EXPECT_FALSE(Sounds().speaking());
    EXPECT_LT(Heard(), kAudible);
    Play();
    EXPECT_TRUE(Sounds().speaking()) << "the next page still speaks";
}

// Every label that speaks in the game's scene has its voice in every language of the table.
TEST_F(SpokenPromptTest, EverySpokenLabelHasAVoiceInEveryLanguage) {
    StartGame();
    int labels = 0;
    for (engine::GameObject* object : engine::SceneManager::AllObjects(false)) {
        if (SpokenPrompt* prompt = object->GetComponent<SpokenPrompt>()) {
            ++labels;
            for (const std::string& language : ui::Localization::knownLanguages()) {
                const auto clip = VoiceFor(prompt->key.c_str(), language.c_str());
                ASSERT_NE(clip, nullptr) << prompt->key << " in " << language;
                EXPECT_GT(clip->length(), 0.5f) << prompt->key << " in " << language;
                EXPECT_LT(clip->length(), 8.0f) << prompt->key << " in " << language;
            }
        }
    }
    EXPECT_GE(labels, 4) << "the capture, heads, help and question pages speak";
}

}  // namespace
}  // namespace wooltest
