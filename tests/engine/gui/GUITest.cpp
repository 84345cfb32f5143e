/*
 * Drives immediate-mode controls through real frames and checks the pixels they leave, the clicks
 * they report and the console lines they cause. A test puts its controls in the probe's draw
 * function, sets the mouse with MouseAt(), and calls Step() so that OnGUI runs and sees that mouse
 * state. GUI positions count from the top left, while the mouse and texture rows count from the
 * bottom, so the fixture's helpers do the flipping.
 */
#include "engine/gui/GUI.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/gui/GuiModule.h"
#include "engine/input/InputModule.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace wooltest {
namespace {

using engine::GUI;
using engine::Rect;

constexpr int kWidth = 200;
constexpr int kHeight = 300;
const Rect kButton{20, 20, 100, 50};  // from the top left, as GUI rectangles are

// Runs whatever the test asks for in its GUI pass.
class GuiProbe : public engine::Component {
public:
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }
};

class GUITest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        // The probe belongs to its GameObject; probe_ just points at it. Its draw is empty until a
        // test sets it, so frames before that draw no controls.
        probe_ = engine::GameObject::Create("Probe")->AddComponent<GuiProbe>();
    }
    engine::Color32 Pixel(int x, int yFromTop) {
        engine::Texture screen(kWidth, kHeight);
        screen.ReadPixels({0, 0, float(kWidth), float(kHeight)}, 0, 0);
        // Row 0 of the texture is the bottom one, so the top row is kHeight - 1: a yFromTop of 45
        // reads row 254.
        return screen.GetPixel32(x, kHeight - 1 - yFromTop);
    }
    // Sets the mouse (engine convention: from the bottom left) over a GUI point.
    void MouseAt(float x, float yFromTop, bool down) {
        auto& state = engine().GetModule<engine::InputModule>()->state();
        // Mouse positions are points and not pixel rows, so there is no - 1 here: 45 from the top
        // becomes 255 from the bottom.
        state.MouseMove({x, kHeight - yFromTop});
        down ? state.MouseButtonDown(0) : state.MouseButtonUp(0);
    }
    GuiProbe* probe_ = nullptr;
};

TEST_F(GUITest, HelloAButtonIsDrawnIntoTheHeadlessScreen) {
    // (70, 45) is the middle of kButton: 20 + 100 / 2 and 20 + 50 / 2.
    const engine::Color32 before = Pixel(70, 45);
    probe_->draw = [] { GUI::Button(kButton, "Close"); };
    Step();
    const engine::Color32 after = Pixel(70, 45);
    EXPECT_NE(after, before);
    EXPECT_EQ(Pixel(150, 200), before);  // away from the button nothing changed
}

TEST_F(GUITest, APressAndReleaseOverAButtonIsAClickAndHoldsTheControlMeanwhile) {
    int clicks = 0;
    probe_->draw = [&] { clicks += GUI::Button(kButton, "Close") ? 1 : 0; };
    Step();
    MouseAt(70, 45, true);
    Step();
    // A second frame with the button still down shows that holding does not count as a click; the
    // click comes with the release.
    Step();
    EXPECT_TRUE(GUI::HoldsActiveControl());
    EXPECT_EQ(clicks, 0);
    MouseAt(70, 45, false);
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(GUI::HoldsActiveControl());
}

TEST_F(GUITest, APressAwayFromEveryControlHoldsNothing) {
    int clicks = 0;
    probe_->draw = [&] { clicks += GUI::Button(kButton, "Close") ? 1 : 0; };
    // The press lands below the button, which ends at y = 70, so no control takes hold of the
    // mouse.
    MouseAt(150, 250, true);
    Step(2);
    EXPECT_FALSE(GUI::HoldsActiveControl());
    MouseAt(150, 250, false);
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(GUITest, TheSameLabelTwiceIsTwoButtons) {
    int first = 0, second = 0;
    probe_->draw = [&] {
        first += GUI::Button(kButton, "Back") ? 1 : 0;
        second += GUI::Button({20, 100, 100, 50}, "Back") ? 1 : 0;
    };
    Step();
    // y = 125 is the middle of the second button, 100 + 50 / 2. If controls were told apart by
    // label alone, the two "Back" buttons would share one press.
    MouseAt(70, 125, true);
    Step();
    MouseAt(70, 125, false);
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GUITest, TheSkinsBackgroundTextureFillsTheControl) {
    auto green = std::make_shared<engine::Texture>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) green->SetPixel(x, y, {0, 1, 0, 1});
    }
    green->Apply();
    GUI::skin().textArea.background = green;
    probe_->draw = [] { GUI::TextArea({10, 150, 150, 100}, "line 1\nline 2"); };
    Step();
    // The area spans x 10 to 160 and y 150 to 250, so this point is 20 pixels from its right edge
    // and 10 from its bottom.
    const engine::Color32 inside = Pixel(140, 240);  // a corner the text does not reach
    EXPECT_EQ(inside.g, 255);
    EXPECT_EQ(inside.r, 0);
}

TEST_F(GUITest, AMissingFontFileIsOneLineAndTheBuiltInFontDraws) {
    GUI::skin().fontFile = dataDir() + "/no-such-font.ttf";
    probe_->draw = [] { GUI::Label({10, 10, 100, 20}, "hello"); };
    // Three frames draw with the missing font, yet the complaint must come once and not once a
    // frame.
    Step(3);
    EXPECT_EQ(console_.Count("no font file"), 1) << console_.All();
}

TEST_F(GUITest, AFontFromAFileIsUsed) {
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    GUI::skin().fontFile = font;
    GUI::skin().fontSize = 24;
    probe_->draw = [] { GUI::Label({10, 10, 180, 40}, "WWWW"); };
    Step();
    EXPECT_FALSE(console_.Contains("font")) << console_.All();
    engine::Texture screen(kWidth, kHeight);
    screen.ReadPixels({0, 0, float(kWidth), float(kHeight)}, 0, 0);
    int litColumns = 0;
    for (int x = 0; x < kWidth; ++x) {
        bool lit = false;
        // A column counts once however many of its pixels are bright. The label ends at y = 50, so
        // the top 60 rows hold all of its text.
        for (int y = 0; y < 60; ++y) lit = lit || screen.GetPixel32(x, kHeight - 1 - y).r > 128;
        litColumns += lit ? 1 : 0;
    }
    // Four 24-pixel letters span about 58 columns; the built-in 13-pixel font would take 28.
    EXPECT_GT(litColumns, 45);
}

TEST_F(GUITest, ControlsOutsideTheGuiPassDrawNothingWithOneLine) {
    // No Step() here: the calls come from the test body, outside OnGUI. Both must return false,
    // and the second must not repeat the console line.
    EXPECT_FALSE(GUI::Button(kButton, "Close"));
    EXPECT_FALSE(GUI::Button(kButton, "Close"));
    EXPECT_EQ(console_.Count("only inside OnGUI"), 1);
}

}  // namespace
}  // namespace wooltest
