// The game on a slow machine: the title page run with frames of 1/20 s (a fixed step, so
// every run is the same) steps its quality down a level at a time to the cheapest, each level
// setting the drawing's quality and the wool's; the picture stays the title page; frames at
// 60 a second for long enough step it back up.
#include "game/shell/flow/QualitySteps.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/application/Application.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/wool/HairManager.h"
#include "lib/performance/Performance.h"
#include "tests/support/EngineFixture.h"
#include "ui/tween/UITweener.h"

namespace wooltest {
namespace {

using game::QualitySteps;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSegment = 5;            // frames the monitor measures together
constexpr float kSlowFrame = 1.0f / 20.0f;
constexpr float kFastFrame = 1.0f / 60.0f;

class QualityStepsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
        Step(40, kFastFrame);  // the title page is up
        // Its clouds drift and its sign swings: held still, the two pictures below differ
        // only in how finely they are drawn.
        engine::GameObject* title = engine::GameObject::Find("UI Root/Title");
        ASSERT_NE(title, nullptr);
        for (ui::UITweener* idle : title->GetComponentsInChildren<ui::UITweener>()) {
            if (idle->style != ui::UITweener::Style::Once) idle->SetEnabled(false);
        }
    }
    static engine::Texture Screen() {
        engine::Texture screen(kWidth, kHeight);
        screen.ReadPixels({0, 0, kWidth, kHeight}, 0, 0);
        return screen;
    }
    // The filter of the wool's pictures, as the head's wool draws them.
    static engine::FilterMode WoolFilter() {
        const std::shared_ptr<engine::Sprite> wool = game::HairManager::sInst->GetWoolSprite(0.5f);
        return wool->texture->filterMode();
    }
    static void ExpectQualityOfLevel(int level) {
        const game::QualityLevel expected = QualitySteps::AtLevel(level);
        const engine::RenderQuality& set = engine::RenderSystem::Current()->quality();
        EXPECT_FLOAT_EQ(set.resolutionScale, expected.drawing.resolutionScale);
        EXPECT_FLOAT_EQ(set.particleShare, expected.drawing.particleShare);
        EXPECT_EQ(WoolFilter(), expected.smoothWool ? engine::FilterMode::Bilinear : engine::FilterMode::Point);
    }
};

TEST_F(QualityStepsTest, SlowFramesStepTheDrawingDownAndRoomStepsItBackUp) {
    ASSERT_EQ(lib::Performance::quality(), 1) << "the game started the monitor";
    ExpectQualityOfLevel(1);
    const engine::Texture full = Screen();
    const int cheapest = QualitySteps::Levels();
    for (int level = 2; level <= cheapest; ++level) {
        SCOPED_TRACE(level);
        Step(12 * kSegment, kSlowFrame);  // eleven low segments in a row and a little more
        EXPECT_EQ(lib::Performance::quality(), level);
        ExpectQualityOfLevel(level);
    }
    Step(1, kSlowFrame);
    EXPECT_FLOAT_EQ(engine::RenderDevice::Current()->resolutionScale(),
                    QualitySteps::AtLevel(cheapest).drawing.resolutionScale);
    Step(20 * kSegment, kSlowFrame);
    EXPECT_EQ(lib::Performance::quality(), cheapest) << "the cheapest level is the last";
    // The title page drawn at half its resolution: the same picture, its edges softer.
    const engine::Texture cheap = Screen();
    int far = 0;
    for (int y = 0; y < kHeight; y += 2) {
        for (int x = 0; x < kWidth; x += 2) {
            const engine::Color32 a = full.GetPixel32(x, y), b = cheap.GetPixel32(x, y);
            far += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 96;
        }
    }
    EXPECT_LT(far, kWidth * kHeight / 4 / 20) << "over 5% of the pixels changed much";
    Step(QualitySteps::kRoomSegments * kSegment, kFastFrame);
    EXPECT_EQ(lib::Performance::quality(), cheapest) << "not yet long enough with room";
    Step(2 * kSegment, kFastFrame);
    EXPECT_EQ(lib::Performance::quality(), cheapest - 1);
    ExpectQualityOfLevel(cheapest - 1);
}

// The wool is the first thing drawn more cheaply after the particles, and smoothed again
// once there is room: its pictures drawn crisp on the way down, smooth on the way back up.
TEST_F(QualityStepsTest, TheWoolIsDrawnCrispOnASlowMachineAndSmoothAgainWithRoom) {
    int crisp = 1;
    while (crisp < QualitySteps::Levels() && QualitySteps::AtLevel(crisp).smoothWool) ++crisp;
    ASSERT_GT(crisp, 1) << "the wool is smooth at full quality";
    ASSERT_FALSE(QualitySteps::AtLevel(crisp).smoothWool) << "some level draws the wool crisp";
    EXPECT_EQ(WoolFilter(), engine::FilterMode::Bilinear);
    Step((crisp - 1) * 12 * kSegment, kSlowFrame);
    ASSERT_EQ(lib::Performance::quality(), crisp);
    EXPECT_EQ(WoolFilter(), engine::FilterMode::Point);
    Step((QualitySteps::kRoomSegments + 2) * kSegment, kFastFrame);
    ASSERT_EQ(lib::Performance::quality(), crisp - 1);
    EXPECT_EQ(WoolFilter(), engine::FilterMode::Bilinear);
}

}  // namespace
}  // namespace wooltest
