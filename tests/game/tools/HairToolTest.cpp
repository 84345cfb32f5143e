/*
 * Checks what a chosen tool does to the wool, along two routes. Some tests press a finger on the
 * head and step frames, so the contact area meets the tufts and the apply interval counts; others
 * call `ApplyTool` directly on a tuft or a follicle and read its result, which tells whether
 * anything changed. Both routes end in the same observable state: follicle lengths, tuft colours,
 * playing sounds and the time of the last application. The input lock held by the wash must stop
 * both.
 */
#include "game/tools/HairTool.h"

#include <gtest/gtest.h>

#include "tests/game/GroomingFixture.h"
#include "game/tools/WashTrigger.h"

namespace wooltest {
namespace {

using game::ToolManager;

class HairToolTest : public GroomingFixture {
protected:
    // Three follicles side by side under one contact area.
    void SetUp() override {
        GroomingFixture::SetUp();
        MakeTools();
        MakeSounds(0.3f);
        MakeHair({{-0.06f, 0.3f}, {0.0f, 0.3f}, {0.06f, 0.3f}});
        hair->Init();
        Step();
    }
    // Counts by colour: white stands for undyed, so a tuft dyed twice still counts once.
    int DyedTufts() const {
        int n = 0;
        for (const auto& f : hair->folicles) {
            for (int i = 0; i < f->GetNumTufts(); ++i) n += f->GetTuft(i)->hairCol != engine::Color::White();
        }
        return n;
    }
    bool Playing(int s) const { return sounds->sfx[s]->isPlaying(); }
};

TEST_F(HairToolTest, HelloTheClippersCutWhatTheFingerTouches) {
    tools->ToolSelect("Clippers");
    PressAt({0, 0.3f, 0});
    Step(8);  // the first application waits for one apply interval from the start
    int cut = 0;
    for (const auto& f : hair->folicles) cut += f->GetFolicleLength() < 4;
    EXPECT_GE(cut, 1);
    int clipping = 0;
    // The clip sounds have four consecutive ids, and exactly one of them may be playing.
    for (int k = 0; k < 4; ++k) clipping += Playing(game::SoundManager::SFX_CLIP_01 + k);
    EXPECT_EQ(clipping, 1);
}

TEST_F(HairToolTest, OneApplicationPerIntervalWhateverTheAreaOverlaps) {
    tools->ToolSelect("Colour0");
    PressAt({0, 0.3f, 0});
    std::vector<float> applied;
    float last = hairTool->lastApplyTime;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // A change of `lastApplyTime` marks one application, so the list holds the distinct times
        // and not one entry per frame.
        if (hairTool->lastApplyTime != last) applied.push_back(last = hairTool->lastApplyTime);
    }
    ASSERT_GE(applied.size(), 5u);
    // Eleven applications have ten gaps of at least 0.1 between them, which already fills 1.0; the
    // small slack below absorbs float rounding.
    EXPECT_LE(applied.size(), 11u);
    for (std::size_t i = 1; i < applied.size(); ++i) EXPECT_GE(applied[i] - applied[i - 1], 0.1f - 1e-4f);
    EXPECT_GE(DyedTufts(), 1);
    EXPECT_LE(DyedTufts(), static_cast<int>(applied.size())) << "each application dyes one tuft";
}

TEST_F(HairToolTest, AClippedRootLeavesOnlyTheFollicleAndOnlyTheGrowerReactsToIt) {
    game::Folicle* f = FolicleAt(1);
    tools->currentTool = ToolManager::ET_CLIPPERS;
    EXPECT_TRUE(tools->ApplyTool(f->GetTuft(0)));
    EXPECT_EQ(f->GetFolicleLength(), 0);
    EXPECT_FALSE(tools->ApplyTool(f->GetTuft(0))) << "nothing left to cut";
    // With length 0 there is no tuft to work on, so these tools must report no change when given
    // the follicle itself.
    for (auto tool : {ToolManager::ET_CLIPPERS, ToolManager::ET_SCISSORS, ToolManager::ET_COMB, ToolManager::ET_COLOUR}) {
        tools->currentTool = tool;
        EXPECT_FALSE(tools->ApplyTool(f)) << ToolManager::ToolName(tool);
    }
    tools->currentTool = ToolManager::ET_GROWER;
    EXPECT_TRUE(tools->ApplyTool(f));
    EXPECT_EQ(f->GetFolicleLength(), 1);
}

TEST_F(HairToolTest, TheGrowerRevivesABareFollicleThroughItsCollider) {
    for (const auto& f : hair->folicles) f->ChopHair(0, true);
    tools->ToolSelect("Grower");
    PressAt({0, 0.3f, 0});
    Step(30);
    int grown = 0;
    // The follicles were chopped from index 0, so this sum is what the grower added.
    for (const auto& f : hair->folicles) grown += f->GetFolicleLength();
    EXPECT_GE(grown, 2);
    int sparkling = 0;
    for (int k = 0; k < 3; ++k) sparkling += Playing(game::SoundManager::SFX_GROWER_01 + k);
    EXPECT_GE(sparkling, 1);
}

TEST_F(HairToolTest, TheSnipDoesNotRestartWhileAnySnipPlays) {
    tools->currentTool = ToolManager::ET_SCISSORS;
    sounds->PlaySound(game::SoundManager::SFX_SCISSORS_SNIP_03, true);
    Step(3);
    const float into = sounds->sfx[game::SoundManager::SFX_SCISSORS_SNIP_03]->time();
    hairTool->ApplySound();
    EXPECT_FALSE(Playing(game::SoundManager::SFX_SCISSORS_SNIP_01));
    EXPECT_FALSE(Playing(game::SoundManager::SFX_SCISSORS_SNIP_02));
    // A restart would put the playback time back to the beginning, below the value read before the
    // call.
    EXPECT_GE(sounds->sfx[game::SoundManager::SFX_SCISSORS_SNIP_03]->time(), into);
}

// Touching any part of a lock but its root, the scissors snip its outermost tuft: a lock
// touched in its middle is trimmed tuft by tuft down to the touch, and the root stays.
TEST_F(HairToolTest, TheScissorsTrimFromTheTipWhereverTheyTouchALockButNeverTheRoot) {
    tools->ToolSelect("Scissors");
    game::Folicle* f = FolicleAt(1);
    ASSERT_EQ(f->GetFolicleLength(), 4);
    struct Touch {
        int tuft;
        bool snips;
        int lengthAfter;
    };
    // The tuft index stays at 1 while the tip moves in: 4 tufts become 3, 2, then 1 when tuft 1 is
    // itself the tip. The fourth touch finds tuft 1 already gone, and the last one offers the
    // root.
    for (const Touch& touch : {Touch{1, true, 3}, Touch{1, true, 2}, Touch{1, true, 1}, Touch{1, false, 1},
                               Touch{0, false, 1}}) {
        EXPECT_EQ(tools->ApplyTool(f->GetTuft(touch.tuft)), touch.snips) << "tuft " << touch.tuft;
        EXPECT_EQ(f->GetFolicleLength(), touch.lengthAfter);
    }
    EXPECT_FALSE(f->GetTuft(0)->falling()) << "the root is never snipped";
}

TEST_F(HairToolTest, NothingAppliesWhileTheWashRuns) {
    tools->ToolSelect("Shampoo");
    ASSERT_TRUE(game::GameManager::sInst->lockInput);
    game::Folicle* f = FolicleAt(0);
    for (int tool = 0; tool < ToolManager::NUM_TOOLS; ++tool) {
        tools->currentTool = static_cast<ToolManager::eTools>(tool);
        EXPECT_FALSE(tools->ApplyTool(f->GetTuft(3))) << tool;
        EXPECT_FALSE(tools->ApplyTool(f)) << tool;
    }
    // Sets the tool directly, then goes through the finger and the contact area. Twenty frames are
    // more than the eight that sufficed for a first cut above, and the apply time must still be at
    // its start value.
    tools->currentTool = ToolManager::ET_CLIPPERS;
    PressAt({0, 0.3f, 0});
    Step(20);
    for (const auto& folicle : hair->folicles) EXPECT_EQ(folicle->GetFolicleLength(), 4);
    EXPECT_EQ(hairTool->lastApplyTime, 0.0f);
}

TEST_F(HairToolTest, TheShampooAfterTheWashIsReportedAndChangesNothing) {
    game::Global::debugLogging = true;
    tools->ToolSelect("Shampoo");
    // Ending the wash releases the input but leaves the shampoo as the current tool, so the call
    // below gets past the lock and reaches the unhandled case, logged once.
    engine::GameObject::Create("Wash")->AddComponent<game::WashTrigger>()->ShampooFinished();
    EXPECT_FALSE(game::GameManager::sInst->lockInput);
    EXPECT_FALSE(tools->ApplyTool(FolicleAt(0)->GetTuft(0)));
    EXPECT_EQ(console_.Count("Unhandled tool: ET_SHAMPOO"), 1);
}

}  // namespace
}  // namespace wooltest
