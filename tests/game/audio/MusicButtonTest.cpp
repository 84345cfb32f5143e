// The music in the game's own scene, heard through the mixer: the barber track takes over
// from the menu music once a head is chosen, the navigation bar's music button silences it
// (and only it), and the choice is still there after the game starts again.
#include "game/audio/MusicButton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/input/InputModule.h"
#include "game/audio/SoundManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UISprite.h"

namespace wooltest {
namespace {

using game::NavigationManager;
using game::SoundManager;

constexpr float kAudible = 0.01f;  // RMS of a frame's mix: the music plays at 0.05 to 0.10

class MusicButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartGame();
    }
    void StartGame() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
        ASSERT_TRUE(RunUntil([] { return NavigationManager::CurrentPage() == game::EP_TITLE; }));
    }
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) Step();
        return condition();
    }
    static SoundManager& Sounds() { return *SoundManager::sInst; }
    // The RMS of the frame's mix, the effects hushed first so that only music can sound.
    float MusicHeard() {
        Sounds().StopAllSounds();
        Step();
        const auto& mix = engine::AudioModule::Current()->lastSilentMix();
        double sum = 0.0;
        for (float s : mix) sum += double(s) * s;
        return mix.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
    }
    static engine::GameObject& Button() { return *engine::GameObject::Find("UI Root/NavBar/MusicButton"); }
    // A finger's tap where the music button is drawn.
    void TapMusicButton() {
        const ui::UIRoot* root = Button().GetComponentInParent<ui::UIRoot>();
        const engine::Vector3 s = root->uiCamera->WorldToScreenPoint(Button().transform()->position());
        auto& input = engine::InputModule::Current()->state();
        input.TouchDown(0, {s.x, s.y});
        Step(2);
        input.TouchUp(0, {s.x, s.y});
        Step();
    }
    static bool ShowsMusicOff() {
        return Button().GetComponent<ui::UISprite>()->sprite == Button().GetComponent<game::MusicButton>()->offSprite;
    }
};

TEST_F(MusicButtonTest, TheBarberTrackPlaysWhileGroomingAndTheButtonStopsIt) {
    Step(100);  // the menu music rises from silence
    EXPECT_GT(MusicHeard(), kAudible) << "the menu music on the title page";
    NavigationManager::sInst->ShowBarber();
    ASSERT_TRUE(RunUntil([] { return NavigationManager::sInst->state == game::ES_IDLE; }));
    NavigationManager::sInst->SelectAvatar();
    ASSERT_TRUE(RunUntil([] { return !Sounds().music[SoundManager::MUSIC_MAIN_MENU]->isPlaying(); }));
    EXPECT_EQ(Sounds().currMusicTrack, SoundManager::MUSIC_BARBER);
    Step(30);
    EXPECT_TRUE(Sounds().music[SoundManager::MUSIC_BARBER]->isPlaying());
    EXPECT_GT(MusicHeard(), kAudible) << "the barber track while grooming";
    EXPECT_FALSE(ShowsMusicOff());

    TapMusicButton();
    EXPECT_TRUE(ShowsMusicOff());
    ASSERT_TRUE(RunUntil([] { return !Sounds().music[SoundManager::MUSIC_BARBER]->isPlaying(); }));
    EXPECT_EQ(MusicHeard(), 0.0f) << "nothing plays once the music is off";
    Sounds().PlaySound(SoundManager::SFX_BELL_ON_DOOR);
    Step();
    EXPECT_GT(engine::AudioModule::Current()->lastSilentMix().size(), 0u);
    EXPECT_TRUE(Sounds().sfx[SoundManager::SFX_BELL_ON_DOOR]->isPlaying()) << "the effects still sound";

    // The game starts again with the music off: the title page is quiet until the button.
    Restart();
    StartGame();
    EXPECT_TRUE(ShowsMusicOff());
    Step(120);
    EXPECT_EQ(MusicHeard(), 0.0f);
    TapMusicButton();
    EXPECT_FALSE(ShowsMusicOff());
    Step(120);
    EXPECT_GT(MusicHeard(), kAudible) << "the menu music comes back with the button";
}

}  // namespace
}  // namespace wooltest
