/*
 * Tests the wash from choosing the shampoo to the end of its animation. ToolSelect locks the input
 * and shows the shampoo frame; the trigger's methods, called by hand here in place of the
 * animation's events, then play sounds, clean the wool and finally unlock and hide the frame.
 */
#include "game/tools/WashTrigger.h"

#include <gtest/gtest.h>

#include "tests/game/GroomingFixture.h"

namespace wooltest {
namespace {

class WashTriggerTest : public GroomingFixture {
protected:
    void SetUp() override {
        GroomingFixture::SetUp();
        MakeTools();
        MakeSounds(0.3f);
        MakeHair({{0, 0.3f}});
        tools->shampooFrame = engine::GameObject::Create("ShampooFrame");
        // Starts hidden, so that finding it active later shows that choosing the shampoo turned it
        // on.
        tools->shampooFrame->SetActive(false);
        wash = tools->shampooFrame->AddComponent<game::WashTrigger>();
        tools->shampooFX = engine::GameObject::Create("Bubbles")->AddComponent<engine::ParticleSystem>();
        hair->Init();
        Step();
    }
    game::WashTrigger* wash = nullptr;
};

TEST_F(WashTriggerTest, HelloTheWashLocksCleansAndUnlocks) {
    game::Tuft* t = FolicleAt(0)->GetTuft(2);
    t->ApplyColour({1, 0, 1, 1});
    tools->ToolSelect("Shampoo");
    EXPECT_TRUE(game::GameManager::sInst->lockInput);
    EXPECT_TRUE(tools->shampooFrame->activeSelf());
    tools->shampooFX->Emit(10);
    // One of the three bubbling sounds is started per call; which one is left open.
    wash->BubbleSoundTrigger();
    int bubbling = 0;
    for (int k = 0; k < 3; ++k) bubbling += sounds->sfx[game::SoundManager::SFX_BUBBLING_01 + k]->isPlaying();
    EXPECT_EQ(bubbling, 1);
    wash->WashTriggerAction();
    EXPECT_EQ(t->hairCol, t->BaseColour());
    EXPECT_EQ(tools->shampooFX->particleCount(), 0);
    // 2 is the upper limit of the wobble, so cleaning shakes the follicle as hard as it can be
    // shaken.
    EXPECT_FLOAT_EQ(FolicleAt(0)->wobble(), 2.0f);
    wash->TowelSoundTrigger();
    EXPECT_TRUE(sounds->sfx[game::SoundManager::SFX_TOWEL_DRY]->isPlaying());
    wash->ShampooFinished();
    EXPECT_FALSE(game::GameManager::sInst->lockInput);
    EXPECT_FALSE(tools->shampooFrame->activeSelf());
    EXPECT_EQ(tools->currentTool, game::ToolManager::ET_SHAMPOO) << "the shampoo stays chosen";
}

TEST_F(WashTriggerTest, TheAnimationsEventsCallTheTriggerByName) {
    for (const char* event : {"WashTriggerAction", "BubbleSoundTrigger", "TowelSoundTrigger", "ShampooFinished"}) {
        // The events carry method names as text, so renaming a method without its registered name
        // would only show up here and not when compiling.
        EXPECT_TRUE(wash->CallOperation(event)) << event;
    }
}

}  // namespace
}  // namespace wooltest
