/*
 * Taps the page's Play button through scripted input and checks its bindings, listeners and
 * colours. The script puts the finger down on frame 3 and lifts it on frame 4, so the number of
 * frames stepped decides which half of the tap a test sees. LoadPage comes first because it
 * restarts the engine and loads the scene; objects are looked up and changed after it, before
 * frame 3. The two binding tests write their own scene file instead and call Click without any
 * touch.
 */
#include "ui/input/UIButton.h"

#include <gtest/gtest.h>

#include "tests/ui/UITestPage.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "ui/tween/TweenPosition.h"
#include "ui/widgets/UIWidget.h"

namespace wooltest {
namespace {

using engine::BoxCollider2D;

// A tap on the middle of the page, where the Play button is.
const std::string kTapPlay = "@3 touch down 0 " + UITestPage::ScreenOf(0, 0) + "\n@4 touch up 0\n";

class UIButtonTest : public UITestPage {
protected:
    // The tween is off until something plays it, so its enabled flag tells whether the button's
    // operation ran.
    ui::TweenPosition* TrayTween() { return Find("Page/Tray")->GetComponent<ui::TweenPosition>(); }
};

TEST_F(UIButtonTest, HelloATapOnTheButtonCallsTheOperationBoundToIt) {
    LoadPage(kTapPlay);
    // Frames 1 to 3: the finger is down but not lifted, and a press alone must not start the tray.
    Step(3);
    EXPECT_FALSE(TrayTween()->enabled());
    Step();  // frame 4: the finger lifts over the button
    EXPECT_TRUE(TrayTween()->enabled());
    // At a sixtieth of a second a frame this is two thirds of a second, enough for the slide to
    // end exactly on its target.
    Step(40);
    EXPECT_EQ(Find("Page/Tray")->transform()->localPosition().y, -760.0f);
}

TEST_F(UIButtonTest, WithItsColliderOffTheButtonCannotBeTouched) {
    LoadPage(kTapPlay);
    Find("Page/PlayButton")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Taken before any touch. A collider that is off leaves the colour alone, unlike
    // SetInteractable(false), which changes it.
    const engine::Color before = Find("Page/PlayButton")->GetComponent<ui::UIWidget>()->color;
    Step(10);
    EXPECT_FALSE(TrayTween()->enabled());
    // The tray still waits below the page, whose bottom edge is at -960 (half of 1920).
    EXPECT_EQ(Find("Page/Tray")->transform()->localPosition().y, -1100.0f);
    EXPECT_EQ(Find("Page/PlayButton")->GetComponent<ui::UIWidget>()->color, before);  // its look stays
}

TEST_F(UIButtonTest, ANotInteractableButtonShowsItsDisabledColourAndIgnoresTheTap) {
    LoadPage(kTapPlay);
    auto* button = Find("Page/PlayButton")->GetComponent<ui::UIButton>();
    button->SetInteractable(false);
    // Runs past both the press and the lift, so a click that was merely late would show too.
    Step(10);
    EXPECT_FALSE(TrayTween()->enabled());
    EXPECT_EQ(Find("Page/PlayButton")->GetComponent<ui::UIWidget>()->color, button->disabledColor);
}

TEST_F(UIButtonTest, PressingShowsThePressedColourAndLiftingTheDefault) {
    LoadPage(kTapPlay);
    auto* button = Find("Page/PlayButton")->GetComponent<ui::UIButton>();
    auto* widget = Find("Page/PlayButton")->GetComponent<ui::UIWidget>();
    // The resting colour, read before the press changes it.
    const engine::Color normal = widget->color;
    Step(3);
    EXPECT_EQ(widget->color, button->pressed);
    Step();
    EXPECT_EQ(widget->color, normal);
}

TEST_F(UIButtonTest, ACodeListenerHearsTheClickAndTheFrontMostColliderTakesTheTouch) {
    // The background lies behind the button; with a collider of its own it is hit too,
    // and the button, drawn in front, takes the tap.
    LoadPage(kTapPlay);
    // As large as the whole page, so the tap at the centre falls inside both colliders.
    Find("Page/Background")->AddComponent<BoxCollider2D>()->size = {1080, 1920};
    int clicks = 0;
    Find("Page/PlayButton")->GetComponent<ui::UIButton>()->AddClickListener([&] { ++clicks; });
    Step(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, ABindingToAMissingOperationIsReportedOnceAtLoadAndTheButtonStillWorks) {
    // No script, so no restart and no tap: the button is clicked from code below.
    LoadPage();
    const std::string scene = dataDir() + "/broken_binding.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene is loaded from it.
    std::ofstream(scene) << R"({"objects": [
      {"name": "Target", "components": [{"type": "TweenPosition", "enabled": false}]},
      {"name": "Button", "components": [{"type": "UIButton", "onClick": [
        {"target": "Target", "operation": "Vanish"},
        {"target": "Target", "operation": "PlayForward"}]}]}]})";
    // From here the console holds only what loading this scene and clicking its button write.
    console_.Clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    EXPECT_EQ(console_.Count("has the operation 'Vanish'"), 1);
    EXPECT_EQ(console_.Lines().size(), 1u);
    // The missing operation comes first in the list, so the tween starts only if the click passes
    // over it to the next binding.
    engine::GameObject::Find("Button")->GetComponent<ui::UIButton>()->Click();
    EXPECT_TRUE(engine::GameObject::Find("Target")->GetComponent<ui::TweenPosition>()->enabled());
    // Still the one line from the load: clicking does not report the binding again.
    EXPECT_EQ(console_.Lines().size(), 1u);
}

// The bindings read in "components" and again, longer, in "set": only the last reading is
// checked and called.
TEST_F(UIButtonTest, BindingsReadAgainAreCheckedAndCalledFromTheirLastReading) {
    LoadPage();
    const std::string scene = dataDir() + "/bindings_twice.json";
    std::ofstream(scene) << R"({"objects": [
      {"name": "Target", "components": [{"type": "TweenPosition", "enabled": false}]},
      {"name": "Button", "components": [{"type": "UIButton", "onClick": [{"target": "Target", "operation": "Vanish"}]}],
       "set": {"UIButton": {"onClick": [{"target": "Target", "operation": "PlayForward"},
                                        {"target": "Target", "operation": "PlayForward"},
                                        {"target": "Target", "operation": "PlayForward"},
                                        {"target": "Target", "operation": "PlayForward"},
                                        {"target": "Target", "operation": "PlayForward"}]}}}]})";
    console_.Clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    // A check made straight after the first reading would have complained of 'Vanish' here.
    EXPECT_EQ(console_.Lines().size(), 0u) << console_.All();
    auto* button = engine::GameObject::Find("Button")->GetComponent<ui::UIButton>();
    // Five, not six: the second reading replaces the first instead of adding to it.
    ASSERT_EQ(button->onClick.size(), 5u);
    for (const ui::UIEventBinding& binding : button->onClick) {
        EXPECT_EQ(binding.target.Get(), engine::GameObject::Find("Target"));
    }
    button->Click();
    EXPECT_TRUE(engine::GameObject::Find("Target")->GetComponent<ui::TweenPosition>()->enabled());
}

}  // namespace
}  // namespace wooltest
