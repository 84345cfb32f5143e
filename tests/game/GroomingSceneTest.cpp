// The grooming scene as a player meets it: the scripted mouse of data/grooming_run.txt cuts
// with the clippers, regrows, dyes, washes, dyes and combs again, and the wool's state is read
// between the steps.
#include <gtest/gtest.h>

#include "tests/game/GroomingFixture.h"
#include "engine/scene/SceneManager.h"

namespace wooltest {
namespace {

class GroomingSceneTest : public EngineFixture {
protected:
    engine::EngineOptions Options() override {
        engine::EngineOptions options = EngineFixture::Options();
        options.device.inputScript = std::string(WOOL_SOURCE_DIR) + "/tests/game/data/grooming_run.txt";
        return options;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("grooming"));
        Step();
        hair = game::HairManager::sInst;
        ASSERT_NE(hair, nullptr);
    }
    void RunUntilFrame(long frame) {
        while (engine::Time::frameCount() < frame) Step();
    }
    int AttachedTufts() const {
        int n = 0;
        for (const auto& f : hair->folicles) n += f->GetFolicleLength();
        return n;
    }
    // Tufts whose dye leans toward the colour's strongest channel by at least 0.1.
    int Dyed(float engine::Color::*channel) const {
        int n = 0;
        for (const auto& f : hair->folicles) {
            for (int i = 0; i < f->GetNumTufts(); ++i) {
                const engine::Color c = f->GetTuft(i)->hairCol;
                const float others = (c.r + c.g + c.b - c.*channel) / 2.0f;
                n += c.*channel - others >= 0.1f;
            }
        }
        return n;
    }
    game::HairManager* hair = nullptr;
};

TEST_F(GroomingSceneTest, HelloTheScriptedSessionCutsRegrowsDyesAndWashes) {
    ASSERT_EQ(hair->folicles.size(), 300u);
    const int full = AttachedTufts();
    EXPECT_EQ(full, 300 * 4);
    EXPECT_EQ(game::ToolManager::sInst->currentTool, game::ToolManager::ET_SCISSORS);

    RunUntilFrame(75);  // a clipper stroke across the top
    EXPECT_EQ(game::ToolManager::sInst->currentTool, game::ToolManager::ET_CLIPPERS);
    const int afterCut = AttachedTufts();
    EXPECT_LT(afterCut, full - 10);

    RunUntilFrame(145);  // the grower over the cut
    EXPECT_EQ(game::ToolManager::sInst->currentTool, game::ToolManager::ET_GROWER);
    EXPECT_GT(AttachedTufts(), afterCut + 5);

    RunUntilFrame(205);  // red dye down the left side
    EXPECT_GT(Dyed(&engine::Color::r), 10);

    RunUntilFrame(245);  // the wash runs, and holds every tool off
    EXPECT_TRUE(game::GameManager::sInst->lockInput);
    EXPECT_TRUE(game::ToolManager::sInst->shampooFrame->activeSelf());
    const int beforeTouch = AttachedTufts();
    RunUntilFrame(280);
    EXPECT_EQ(AttachedTufts(), beforeTouch);

    RunUntilFrame(420);  // washed out and unlocked
    EXPECT_FALSE(game::GameManager::sInst->lockInput);
    EXPECT_FALSE(game::ToolManager::sInst->shampooFrame->activeSelf());
    EXPECT_EQ(Dyed(&engine::Color::r), 0);

    RunUntilFrame(485);  // blue dye on the right
    EXPECT_GT(Dyed(&engine::Color::b), 10);
    EXPECT_EQ(Dyed(&engine::Color::r), 0);

    RunUntilFrame(525);  // comb strokes bend chains away from upright
    int bent = 0;
    for (const auto& f : hair->folicles) {
        bent += std::fabs(engine::Mathf::DeltaAngle(f->GetTuft(0)->targetAngle(), f->GetTuft(5)->targetAngle())) > 20.0f;
    }
    EXPECT_GT(bent, 5);

    RunUntilFrame(600);  // the clippers again
    EXPECT_LT(AttachedTufts(), beforeTouch);
    EXPECT_EQ(console_.Count("error"), 0) << console_.All();
}

}  // namespace
}  // namespace wooltest
