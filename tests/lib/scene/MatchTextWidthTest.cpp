/*
 * Checks that a sprite's width follows the preferred width of a label, either copying it or adding
 * the label's growth to the sprite's own width. Bubble builds a fresh label and sprite and leaves
 * them in the fixture's pointers; the tests then change the text or drop the label, step frames
 * and read the sprite.
 */
#include "lib/scene/MatchTextWidth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISprite.h"

namespace {

// A speech bubble (a sprite) round a label whose text grows.
class MatchTextWidthTest : public wooltest::EngineFixture {
protected:
    lib::MatchTextWidth* Bubble(bool relative) {
        label = engine::GameObject::Create("Words")->AddComponent<ui::UILabel>();
        label->font = engine::Resources::Load<engine::Font>("Fonts/DejaVuSans");
        label->text = "Hello";
        engine::GameObject* object = engine::GameObject::Create("Bubble");
        // The object stays inactive while its fields are filled in, so the label and the mode are
        // set before the component first becomes active.
        object->SetActive(false);
        bubble = object->AddComponent<ui::UISprite>();
        bubble->width = 200;
        bubble->height = 80;
        auto* match = object->AddComponent<lib::MatchTextWidth>();
        match->matchText = label;
        match->relative = relative;
        object->SetActive(true);  // created now, with the label's first width
        return match;
    }
    ui::UILabel* label = nullptr;
    ui::UISprite* bubble = nullptr;
};

TEST_F(MatchTextWidthTest, HelloTheRectangleTakesTheTextsWidthOrGrowsAsMuchAsTheTextDid) {
    for (bool relative : {false, true}) {
        Bubble(relative);
        // The relative mode needs this first width as its baseline, so it is read before the text
        // changes.
        const float before = label->preferredWidth();
        ASSERT_GT(before, 0.0f);
        label->text = "Hello there, shepherd";
        Step();
        const float after = label->preferredWidth();
        ASSERT_GT(after, before);
        // If the text grows from 40 to 150, the relative bubble becomes 200 + 110 = 310 wide and
        // the other one 150.
        const float expected = relative ? 200.0f + (after - before) : after;
        EXPECT_EQ(bubble->width, static_cast<int>(std::lround(expected))) << relative;
        EXPECT_EQ(bubble->height, 80);
    }
}

TEST_F(MatchTextWidthTest, WithoutALabelTheRectangleStays) {
    Bubble(false)->matchText = nullptr;
    Step(2);
    EXPECT_EQ(bubble->width, 200);
}

}  // namespace
