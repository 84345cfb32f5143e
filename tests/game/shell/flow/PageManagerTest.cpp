/*
 * Builds one page root with three buttons and checks how its page manager gathers them, evens out
 * their colours and switches their touches and the page itself on and off. The buttons are
 * gathered when the page first wakes, so the set-up decides which of them belong to it. A button
 * counts as touchable when its collider is enabled.
 */
#include "game/shell/flow/PageManager.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/shell/base/Global.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/UISprite.h"

namespace wooltest {
namespace {

using game::PageManager;

class PageManagerTest : public EngineFixture {
protected:
    // A page root with a button of its own, one on an active child, one on a child that is
    // inactive when the page first wakes.
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("Title");
        // Kept inactive while it is put together, so the page wakes only once all three buttons
        // exist and the hidden child is already off.
        root->SetActive(false);
        page = root->AddComponent<PageManager>();
        own = MakeButton(root);
        child = MakeButton(engine::GameObject::Create("Panel", root->transform()));
        auto* hidden = engine::GameObject::Create("Hidden", root->transform());
        late = MakeButton(hidden);
        hidden->SetActive(false);
        root->SetActive(true);
        Step();
    }
    static ui::UIButton* MakeButton(engine::GameObject* o) {
        auto* sprite = o->AddComponent<ui::UISprite>();
        // Set before the button is added; the tests expect this colour as the button's default.
        sprite->color = {0.9f, 0.4f, 0.2f, 1.0f};
        o->AddComponent<engine::BoxCollider2D>();
        return o->AddComponent<ui::UIButton>();
    }
    static bool Touchable(ui::UIButton* b) { return b->GetComponent<engine::BoxCollider2D>()->enabled(); }

    engine::GameObject* root = nullptr;
    PageManager* page = nullptr;
    ui::UIButton* own = nullptr;
    ui::UIButton* child = nullptr;
    ui::UIButton* late = nullptr;
};

TEST_F(PageManagerTest, HelloThePageCollectsItsActiveButtonsOnceAndTheyKeepOneColour) {
    ASSERT_EQ(page->buttons.size(), 2u);
    EXPECT_EQ(page->buttons[0].Get(), own);
    EXPECT_EQ(page->buttons[1].Get(), child);
    for (ui::UIButton* b : {own, child}) {
        EXPECT_EQ(b->hover, b->defaultColor);
        EXPECT_EQ(b->pressed, b->defaultColor);
        EXPECT_EQ(b->disabledColor, b->defaultColor);
        EXPECT_EQ(b->defaultColor, (engine::Color{0.9f, 0.4f, 0.2f, 1.0f}));
    }
    // Waking the third button and showing the page again must not add it to the list.
    late->gameObject()->SetActive(true);
    page->ShowPage(false);
    page->ShowPage(true);
    Step();
    EXPECT_EQ(page->buttons.size(), 2u);  // collected once only
}

TEST_F(PageManagerTest, ButtonsGoUntouchableAndBackWithoutChangingTheirLook) {
    page->EnableButtons(false);
    EXPECT_FALSE(Touchable(own));
    EXPECT_FALSE(Touchable(child));
    EXPECT_TRUE(Touchable(late));  // not the page's
    // Touches are stopped at the collider alone; the button itself stays interactable, so it does
    // not take on a disabled look.
    EXPECT_TRUE(own->interactable());
    page->EnableButtons(true);
    EXPECT_TRUE(Touchable(own));
    EXPECT_TRUE(Touchable(child));
}

TEST_F(PageManagerTest, HidingSwitchesThePageAndItsButtonsOffWithItsLogLines) {
    game::Global::debugLogging = true;
    // Drops whatever was logged during the set-up, so the counts below cover just this hide and
    // show.
    console_.Clear();
    page->ShowPage(false);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(Touchable(own));
    page->ShowPage(true);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(Touchable(own));  // showing leaves the buttons to the navigator
    EXPECT_EQ(console_.Count("....Hid page: Title"), 1);
    EXPECT_EQ(console_.Count("EnableButtons: Title = False"), 1);
    EXPECT_EQ(console_.Count("Shown page: Title"), 1);
}

}  // namespace
}  // namespace wooltest
