// Clips reach widget colours and panel alphas through named property setters.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/animation/AnimatedProperties.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

namespace wooltest {
namespace {

class WidgetAnimatedPropertiesTest : public EngineFixture {};

TEST_F(WidgetAnimatedPropertiesTest, HelloAClipPropertyFadesALabelAndItsPanel) {
    engine::GameObject* page = engine::GameObject::Create("Page");
    auto* panel = page->AddComponent<ui::UIPanel>();
    auto* label = page->AddComponent<ui::UILabel>();
    // The setter is named after UIWidget, yet it must find the UILabel on the object.
    const auto* labelAlpha = engine::AnimatedProperties::Find("UIWidget.color.a");
    const auto* panelAlpha = engine::AnimatedProperties::Find("UIPanel.alpha");
    // Stops the test here if a name is unknown, as both pointers are dereferenced below.
    ASSERT_NE(labelAlpha, nullptr);
    ASSERT_NE(panelAlpha, nullptr);
    (*labelAlpha)(*page, 0.25f);
    (*panelAlpha)(*page, 0.5f);
    EXPECT_EQ(label->color.a, 0.25f);
    EXPECT_EQ(panel->alpha, 0.5f);
    // The label's own 0.25 times its panel's 0.5. The product appears only in finalColor; color.a
    // keeps the value that was set.
    EXPECT_FLOAT_EQ(label->finalColor().a, 0.125f);
}

}  // namespace
}  // namespace wooltest
