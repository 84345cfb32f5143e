#include "lib/diagnostics/panel/DevPanelComponent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/application/Application.h"
#include "engine/gui/GUI.h"
#include "engine/image/Image.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::DevPanel;
using lib::DevPanelComponent;

// The panel drawn for real, headless: opened with Control+Slash, its buttons pressed with the
// mouse through the GUI, its pixels read back from the screen.
class DevPanelComponentTest : public wooltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A camera clears the screen each frame, as the game's do, so each picture is one frame.
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->backgroundColor = {0.3f, 0.3f, 0.5f, 1};
    }
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    // The colour at a point given from the top left, as the GUI places things.
    engine::Color32 PixelAt(int x, int yFromTop) {
        engine::Image pixel(1, 1, engine::PixelFormat::RGBA32);
        const float y = static_cast<float>(engine::Screen::height() - 1 - yFromTop);
        EXPECT_TRUE(engine::RenderDevice::Current()->ReadPixels({static_cast<float>(x), y, 1, 1}, pixel, 0, 0));
        return {pixel.pixels[0], pixel.pixels[1], pixel.pixels[2], pixel.pixels[3]};
    }
    void Click(float x, float yFromTop) {
        const engine::Vector2 at{x, static_cast<float>(engine::Screen::height()) - yFromTop};
        input().MouseMove(at);
        Step();
        input().MouseButtonDown(0);
        Step();
        input().MouseButtonUp(0);
        Step();
    }
    // Keeps a picture of the panel where WOOL_SCREENSHOT_DIR says, for people to look at.
    void KeepScreenshot(const std::string& name) {
        const char* folder = std::getenv("WOOL_SCREENSHOT_DIR");
        const std::string path = (std::filesystem::path(folder ? folder : dataDir()) / name).string();
        EXPECT_TRUE(engine::RenderSystem::Current()->SaveScreenshot(path));
    }
};

TEST_F(DevPanelComponentTest, HelloControlSlashShowsTheLogInGreenAndItsButtonsWork) {
    engine::Screen::SetSize(1080, 1920);  // a phone: every button of the row fits
    DevPanel::Log("Wool grows back", 3, nullptr);
    DevPanel::Log("Clippers selected");
    input().KeyDown(engine::KeyCode::LeftControl);
    input().KeyDown(engine::KeyCode::Slash);
    Step(2);
    input().KeyUp(engine::KeyCode::Slash);
    input().KeyUp(engine::KeyCode::LeftControl);
    Step();
    ASSERT_TRUE(DevPanel::component()->visible);
    const engine::Color32 log = PixelAt(12, 12);  // inside the text area, by its edge
    EXPECT_GT(log.g, log.r);
    EXPECT_GT(log.g, log.b);
    KeepScreenshot("devpanel_root.png");

    const int w = DevPanel::component()->PanelWidth();
    const float rowMiddle = static_cast<float>(engine::Screen::height()) - 45.0f;
    Click(static_cast<float>(w - 350 + 50), rowMiddle);  // "Reports..."
    EXPECT_EQ(DevPanel::component()->guiState, DevPanelComponent::GUIState::report);
    Click(static_cast<float>(w - 460 + 50), rowMiddle);  // "Device info"
    EXPECT_NE(DevPanel::component()->messages.find("Device:           "), std::string::npos);
    Step();
    KeepScreenshot("devpanel_reports.png");
    Click(static_cast<float>(w - 110 + 50), rowMiddle);  // "Back"
    Click(static_cast<float>(w - 110 + 50), rowMiddle);  // "Close"
    EXPECT_FALSE(DevPanel::component()->visible);
}

TEST_F(DevPanelComponentTest, TheStyleIsMadeAtTheFirstGUIPassFromTheResources) {
    DevPanel::Init();
    Step();
    DevPanelComponent& panel = *DevPanel::component();
    ASSERT_TRUE(panel.style.has_value());
    EXPECT_NE(panel.bgTexture, nullptr);
    EXPECT_EQ(panel.style->border, 5);
    EXPECT_EQ(panel.style->padding, 8);
    EXPECT_EQ(engine::Color32::From(panel.style->textColor), (engine::Color32{82, 236, 155, 255}));
    EXPECT_NE(engine::GUI::skin().fontFile.find("Courier Prime"), std::string::npos);
}

}  // namespace
