/*
 * Plays two example scenes by feeding touches and mouse events into the engine's input state and
 * stepping frames so the scenes can react. The results are read back from what a player would see:
 * label texts, the picture's scale and the badge's position.
 */
#include "app/examples/InputDemo.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "lib/input/Accel.h"
#include "lib/input/PanZoom2D.h"
#include "tests/support/EngineFixture.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace {

using engine::Vector2;

// The example scenes as a developer tries them, with fingers and the mouse.
class InputDemoTest : public wooltest::EngineFixture {
protected:
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    Vector2 Middle() const {
        return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
    }
    std::string Label(const char* name) {
        return engine::GameObject::Find(std::string("UI Root/Page/") + name)->GetComponent<ui::UILabel>()->text;
    }
};

TEST_F(InputDemoTest, HelloTwoFingersPinchThePictureAndTheLabelsSaySo) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("pan_zoom_demo"));
    Step();
    const Vector2 m = Middle();
    // The fingers start 80 pixels apart, 40 on each side of the centre.
    input().TouchDown(0, m - Vector2{40, 0});
    input().TouchDown(1, m + Vector2{40, 0});
    Step();
    // Four moves, to 50, 60, 70 and 80 pixels from the centre on each side. The distance grows
    // from 80 to 160, which gives the scale of 2 expected below. Both fingers move equally, so
    // their midpoint stays where it was.
    for (float spread = 50; spread <= 80; spread += 10) {
        input().TouchMove(0, m - Vector2{spread, 0});
        input().TouchMove(1, m + Vector2{spread, 0});
        Step();
    }
    auto* panZoom = engine::GameObject::Find("Picture")->GetComponent<lib::PanZoom2D>();
    EXPECT_NEAR(panZoom->scale(), 2.0f, 1e-3f);
    Step();  // the labels show the last frame's scale
    EXPECT_EQ(Label("Gesture"), "Pinch");
    EXPECT_EQ(Label("Status"), "Zoom x2.00");
}

TEST_F(InputDemoTest, TheShakeButtonShakesTheDesktopsReadingAndTheMouseTiltsTheBadge) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("tilt_shake_demo"));
    Step();
    engine::GameObject* badge = engine::GameObject::Find("Badge");
    // A copy taken before the shake and the tilt, so that both the tilt and the return are
    // measured from the same place.
    const engine::Vector3 rest = badge->transform()->localPosition();
    engine::GameObject::Find("UI Root/Page/ShakeButton")->GetComponent<ui::UIButton>()->Click();
    Step(70);
    // Tests the start of the text, since more may follow the count.
    EXPECT_EQ(Label("Status").rfind("Shakes: 1", 0), 0u) << Label("Status");
    input().MouseMove(Middle() + Vector2{Middle().x, 0});  // the right edge: tilted right
    input().MouseButtonDown(0);
    Step(60);
    EXPECT_GT(badge->transform()->localPosition().x, rest.x + 1.0f);
    input().MouseButtonUp(0);
    // Time for the badge to glide back once the button is up; the check after it allows 0.05 units
    // of remainder.
    Step(120);
    EXPECT_NEAR(badge->transform()->localPosition().x, rest.x, 0.05f) << "levelled again";
}

}  // namespace
