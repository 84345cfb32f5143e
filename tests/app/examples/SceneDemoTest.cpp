/*
 * Plays the curtain transition and the UI physics example scenes with real mouse clicks at points
 * of the UI layout. ClickUI turns a layout point into screen pixels and steps the frames a click
 * needs, and Settle waits for a running transition to end. The tests then read the active scene,
 * the history and the positions of objects.
 */
#include "app/examples/SceneDemo.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "lib/scene/Transition.h"
#include "lib/scene/UIPhysics.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/UILabel.h"

namespace {

using lib::Transition;

// The example scenes as a developer tries them: buttons pressed with the mouse.
class SceneDemoTest : public wooltest::EngineFixture {
protected:
    // A click at a point of the 1080 x 1920 UI (origin at the centre, y up).
    void ClickUI(float x, float y) {
        // Both axes use the height's scale, so x counts from the centre whatever the screen's
        // width. On a screen 960 high the scale is 0.5, and y = 60 lands at 480 + 30 = 510.
        const float scale = static_cast<float>(engine::Screen::height()) / 1920.0f;
        const engine::Vector2 at{static_cast<float>(engine::Screen::width()) / 2 + x * scale,
                                 static_cast<float>(engine::Screen::height()) / 2 + y * scale};
        engine::InputState& input = engine::InputModule::Current()->state();
        input.MouseMove(at);
        input.MouseButtonDown(0);
        // Press and release fall in different frames, so the UI sees the button held before it
        // goes up.
        Step(2);
        input.MouseButtonUp(0);
        Step();
    }
    void Settle() {
        // The limit of 120 frames keeps a transition that never ends from hanging the run; the
        // checks after the call then fail instead.
        for (int frame = 0; frame < 120 && Transition::IsTransitioning(); ++frame) Step();
    }
    std::string scene() const { return engine::SceneManager::activeSceneName(); }
};

TEST_F(SceneDemoTest, HelloTheMeadowGoesToTheBarnBehindTheCurtainAndComesBack) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("transition_demo_a"));
    Step();
    Settle();
    ClickUI(0, 60);  // "Go to the barn"
    // Checked before Settle, which returns at once when no transition is running and would hide a
    // click that missed.
    EXPECT_TRUE(Transition::IsTransitioning());
    Settle();
    EXPECT_EQ(scene(), "transition_demo_b");
    Step();
    EXPECT_EQ(engine::GameObject::Find("UI Root/Page/History")->GetComponent<ui::UILabel>()->text,
              "History: transition_demo_a");
    ClickUI(0, -200);  // "Back"
    Settle();
    EXPECT_EQ(scene(), "transition_demo_a");
    // Going back uses up the entry that the way to the barn had added.
    EXPECT_TRUE(Transition::history.empty());
}

TEST_F(SceneDemoTest, TheCardsAndBallsFallOntoTheFloorAndDropLiftsThemAgain) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("ui_physics_demo"));
    Step();
    engine::GameObject* card = engine::GameObject::Find("UI Root/Page/Items/Card 1");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(lib::UIPhysics::GetItem(card), nullptr);
    const float start = card->transform()->localPosition().y;
    Step(180);
    const float landed = card->transform()->localPosition().y;
    EXPECT_LT(landed, -600.0f) << "on the floor at -820";
    EXPECT_GT(landed, -820.0f) << "and not through it";
    ClickUI(0, 700);  // "Drop again"
    // ClickUI steps frames of its own, so the card may already be falling again; the 50 units
    // allow for that.
    EXPECT_GT(card->transform()->localPosition().y, start - 50.0f);
}

}  // namespace
