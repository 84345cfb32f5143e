#include "app/examples/SoundsDemo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "lib/sounds/Sounds.h"
#include "tests/support/EngineFixture.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace {

using lib::Sounds;

// The example scene as a developer tries it: buttons pressed, the mixer's output read back.
class SoundsDemoTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("sounds_demo"));
        Step();
        EXPECT_EQ(console_.All(), "");  // every binding found, every sound on file
    }
    void Press(const std::string& button) {
        engine::GameObject* object = engine::GameObject::Find("UI Root/Page/" + button + "Button");
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<ui::UIButton>()->Click();
    }
    // The loudness of the last frame's block (root mean square of both channels).
    static double Loudness() {
        const std::vector<float>& mix = engine::AudioModule::Current()->lastSilentMix();
        double sum = 0.0;
        for (float sample : mix) sum += static_cast<double>(sample) * sample;
        return mix.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(mix.size()));
    }
    static int MusicInstances() {
        int count = 0;
        for (const auto& instance : Sounds::playing()) count += instance->isMusic ? 1 : 0;
        return count;
    }
    std::string MusicStatus() { return engine::GameObject::Find("UI Root/Page/MusicStatus")->GetComponent<ui::UILabel>()->text; }
};

TEST_F(SoundsDemoTest, HelloTheMenuMusicIsHeardAndTheBarberMusicCrossFadesIntoIt) {
    EXPECT_EQ(Loudness(), 0.0);
    Press("MenuMusic");
    Step(30);
    EXPECT_GT(Loudness(), 0.01);
    EXPECT_EQ(MusicStatus(), "Music: music_main_menu 100%");
    Press("BarberMusic");
    Step(45);  // both tracks sound while one comes up and the other goes down
    EXPECT_EQ(MusicInstances(), 2);
    EXPECT_EQ(MusicStatus().rfind("Music: music_barber ", 0), 0u) << MusicStatus();
    Step(110);
    EXPECT_EQ(MusicInstances(), 1);
    EXPECT_TRUE(Sounds::IsPlaying("music_barber"));
}

TEST_F(SoundsDemoTest, MutingTheMusicSilencesItAndFadingItOutEndsIt) {
    Press("MenuMusic");
    Step(10);
    Press("MuteMusic");
    Step();
    EXPECT_EQ(Loudness(), 0.0);
    EXPECT_EQ(MusicStatus(), "Music: music_main_menu 100% (muted)");
    Press("MuteMusic");
    Step();
    EXPECT_GT(Loudness(), 0.0);
    Press("FadeOut");
    Step(3 * 60 + 5);
    EXPECT_EQ(MusicInstances(), 0);
    EXPECT_EQ(Loudness(), 0.0);
}

TEST_F(SoundsDemoTest, SnipsCutEachOtherSparklesWaitAndPauseHoldsEverything) {
    Press("Snip");
    Press("Snip");
    Step();
    EXPECT_EQ(Sounds::playing().size(), 1u);  // the new snip stopped the first
    Press("Sparkle");
    Press("Sparkle");
    Step();
    EXPECT_EQ(Sounds::playing().size(), 2u);  // one snip, one sparkle: the second waited
    Press("Pause");
    Step(120);
    EXPECT_EQ(Loudness(), 0.0);
    EXPECT_EQ(Sounds::playing().size(), 2u);
    Press("Pause");
    Step(120);
    EXPECT_TRUE(Sounds::playing().empty());
}

}  // namespace
