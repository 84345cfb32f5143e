#include "ui/widgets/UIPanel.h"

#include <gtest/gtest.h>

#include "tests/ui/UITestPage.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/UISprite.h"

namespace wooltest {
namespace {

class UIPanelTest : public UITestPage {
protected:
    // The colour drawn at a point of the page (virtual pixels from its centre).
    static engine::Color32 PixelAt(float x, float y) {
        engine::Texture shot(1, 1, engine::PixelFormat::RGBA32);
        shot.ReadPixels({kWidth / 2 + x * kScale, kHeight / 2 + y * kScale, 1, 1}, 0, 0);
        return shot.GetPixel32(0, 0);
    }
    static void ExpectNear(engine::Color32 got, float r, float g, float b) {
        EXPECT_NEAR(got.r, r, 2.0f);
        EXPECT_NEAR(got.g, g, 2.0f);
        EXPECT_NEAR(got.b, b, 2.0f);
    }
};

// The page's background is #efe6d2: (239, 230, 210).
TEST_F(UIPanelTest, HelloAPanelsAlphaDimsTheWidgetsBelowIt) {
    LoadPage();
    Step(2);
    ExpectNear(PixelAt(250, 300), 255, 255, 255);  // the white swatch of the page itself
    // The same white swatch in the half-transparent panel, over the background.
    ExpectNear(PixelAt(-250, 300), (255 + 239) / 2.0f, (255 + 230) / 2.0f, (255 + 210) / 2.0f);
}

TEST_F(UIPanelTest, AlphaMultipliesThroughNestedPanels) {
    LoadPage();
    engine::GameObject* inner = engine::GameObject::Create("Inner", Find("Dimmed")->transform());
    inner->AddComponent<ui::UIPanel>()->alpha = 0.5f;
    EXPECT_FLOAT_EQ(inner->GetComponent<ui::UIPanel>()->finalAlpha(), 0.25f);
    Find("Dimmed")->GetComponent<ui::UIPanel>()->alpha = 0.0f;
    Step(2);
    ExpectNear(PixelAt(-250, 300), 239, 230, 210);  // fully transparent: only the background
}

TEST_F(UIPanelTest, AHigherPanelDrawsOverALowerOneWhateverTheWidgetDepths) {
    LoadPage();
    // The dimmed panel (depth 1) holds a swatch at depth 1; a page widget of depth 100 at the
    // same place is still drawn below it.
    engine::GameObject* under = engine::GameObject::Create("Under", Find("Page")->transform());
    under->SetLayer(5);
    under->transform()->SetLocalPosition({-250, 300, 0});
    auto* sprite = under->AddComponent<ui::UISprite>();
    sprite->color = engine::Color::Black();
    sprite->depth = 100;
    Step(2);
    ExpectNear(PixelAt(-250, 300), 255 / 2.0f, 255 / 2.0f, 255 / 2.0f);  // half white over black
}

}  // namespace
}  // namespace wooltest
