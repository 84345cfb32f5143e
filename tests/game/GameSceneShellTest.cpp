// The game's scene (woolgame) as far as its shell pages go, on a 540 x 960 headless screen
// touched where a child's finger would land: the title page comes up with its pictures in
// the language in force, the info page opens over it and closes, and the home button on the
// next page (the capture page, once its help is closed) asks before it goes home. Fingers
// land off the drawings' centres, inside the larger touch areas.
#include <gtest/gtest.h>

#include <utility>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/flow/PageManager.h"
#include "game/shell/flow/TextureManager.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/platform/objects/ExtendSceneObject.h"
#include "tests/support/EngineFixture.h"
#include "ui/languagetable/Localization.h"

namespace wooltest {
namespace {

using namespace game;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kScale = 0.5f;  // screen pixels per virtual pixel
constexpr int kSettle = 40;     // frames: a transition and its fade

class GameSceneShellTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::French);
        engine::Screen::SetSize(kWidth, kHeight);
        console_.Clear();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
        nav = NavigationManager::sInst;
    }
    // A tap at a point of the 1080 x 1920 layout (virtual pixels from the centre, y up).
    void Tap(float x, float y) {
        const engine::Vector2 at{kWidth / 2 + x * kScale, kHeight / 2 + y * kScale};
        input().TouchDown(0, at);
        Step();
        input().TouchUp(0, at);
        Step();
    }
    static engine::InputState& input() { return engine::InputModule::Current()->state(); }
    static bool Shown(const char* page) {
        engine::GameObject* o = engine::GameObject::Find(std::string("UI Root/") + page);
        return o && o->activeInHierarchy();
    }
    // A picture of a page, shown or not.
    TextureManager* Picture(ePages page, const char* name) const {
        engine::GameObject* o = lib::ExtendSceneObject::FindChild(nav->Page(page)->gameObject(), name);
        return o ? o->GetComponent<TextureManager>() : nullptr;
    }
    NavigationManager* nav = nullptr;
};

TEST_F(GameSceneShellTest, HelloTheTitlePageComesUpOnTheSecondFrameWithItsPicturesInTheLanguage) {
    EXPECT_EQ(console_.Count("error"), 0) << console_.All();  // every binding and reference resolved
    Step();
    EXPECT_EQ(nav->currentPage, EP_UNSET);
    EXPECT_TRUE(Shown("Help"));  // every page is up for the first frame
    Step();
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_FALSE(Shown("Help"));
    EXPECT_EQ(ui::Localization::language(), "French");
    TextureManager* logo = Picture(EP_TITLE, "Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->loaded());
    EXPECT_EQ(logo->texture()->name.find("logo_French") != std::string::npos, true) << logo->texture()->name;
    ASSERT_NE(Picture(EP_HELP, "Steps"), nullptr);
    EXPECT_FALSE(Picture(EP_HELP, "Steps")->loaded());  // its page is hidden
    EXPECT_FALSE(engine::GameObject::Find("UI Root/NavBar/HomeButton"));  // no home button on the title
}

TEST_F(GameSceneShellTest, TheDeveloperPanelOpensInTheGameWithControlSlash) {
    Step(2);
    ASSERT_NE(lib::DevPanel::component(), nullptr);  // started by the game's first log lines
    EXPECT_NE(lib::DevPanel::component()->messages.find("Lang "), std::string::npos);
    EXPECT_FALSE(lib::DevPanel::component()->visible);
    input().KeyDown(engine::KeyCode::LeftControl);
    input().KeyDown(engine::KeyCode::Slash);
    Step(2);
    input().KeyUp(engine::KeyCode::Slash);
    input().KeyUp(engine::KeyCode::LeftControl);
    Step();
    EXPECT_TRUE(lib::DevPanel::component()->visible);
}

// The panel covers the game and keeps every tap for itself: taps on it where the title's
// buttons lie underneath change nothing in the game, one on its own button works, and once
// it is closed the same tap reaches the game again.
TEST_F(GameSceneShellTest, ATapOnTheOpenDeveloperPanelNeverReachesTheGame) {
    Step(2 + kSettle);
    input().KeyDown(engine::KeyCode::LeftControl);
    input().KeyDown(engine::KeyCode::Slash);
    Step();
    input().KeyUp(engine::KeyCode::Slash);
    input().KeyUp(engine::KeyCode::LeftControl);
    Step();
    ASSERT_TRUE(lib::DevPanel::component()->visible);
    for (const auto& [x, y] : {std::pair{440.0f, -800.0f}, std::pair{0.0f, -640.0f}}) {  // info, play
        Tap(x, y);
        Step(kSettle);
        EXPECT_EQ(nav->currentPage, EP_TITLE) << "a tap on the panel at " << x << ", " << y;
    }
    // The panel's own "Reports..." button, in the bottom row, as a finger presses it.
    const float reportsX = static_cast<float>(lib::DevPanel::component()->PanelWidth() - 350 + 50);
    Tap((reportsX - kWidth / 2) / kScale, (45.0f - kHeight / 2) / kScale);
    EXPECT_EQ(lib::DevPanel::component()->guiState, lib::DevPanelComponent::GUIState::report);
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    const float closeX = static_cast<float>(lib::DevPanel::component()->PanelWidth() - 110 + 50);
    Tap((closeX - kWidth / 2) / kScale, (45.0f - kHeight / 2) / kScale);  // "Back"
    Tap((closeX - kWidth / 2) / kScale, (45.0f - kHeight / 2) / kScale);  // "Close"
    ASSERT_FALSE(lib::DevPanel::component()->visible);
    Tap(440, -800);
    EXPECT_EQ(nav->currentPage, EP_INFO);
}

TEST_F(GameSceneShellTest, InfoOpensOverTheTitleAndItsCloseButtonBringsTheTitleBack) {
    Step(2 + kSettle);
    Tap(440, -800);  // the info button's corner
    EXPECT_EQ(nav->currentPage, EP_INFO);
    Step(kSettle);
    EXPECT_TRUE(Shown("Title"));
    EXPECT_FALSE(Shown("NavBar"));
    Tap(420, 580);  // the close cross
    Step(kSettle);
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_FALSE(Shown("Info"));
    EXPECT_TRUE(Shown("NavBar"));
}

TEST_F(GameSceneShellTest, HomeAsksFirstNoStaysAndYesGoesBackToTheTitle) {
    Step(2 + kSettle);
    Tap(60, -700);  // the play button, right of centre
    Step(2 * kSettle);  // the capture page, and on this first visit the help page over it
    EXPECT_EQ(nav->currentPage, EP_HELP);
    Tap(40, -600);  // help's tick
    Step(kSettle);
    EXPECT_EQ(nav->currentPage, EP_CAPTURE);
    EXPECT_FALSE(Shown("Title"));
    ASSERT_TRUE(Shown("NavBar/HomeButton"));
    Tap(-420, 830);
    Step(kSettle);
    EXPECT_EQ(nav->currentPage, EP_HOME_CONFIRM);
    Tap(190, -270);  // no
    Step(kSettle);
    EXPECT_EQ(nav->currentPage, EP_CAPTURE);
    EXPECT_FALSE(Shown("HomeConfirm"));
    Tap(-420, 830);
    Step(kSettle);
    Tap(-190, -270);  // yes
    EXPECT_FALSE(Shown("HomeConfirm"));
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    Step(kSettle);
    EXPECT_FALSE(Shown("Capture"));
    EXPECT_FALSE(Shown("NavBar/HomeButton"));
    EXPECT_FALSE(GameManager::sInst->lockInput);
}

}  // namespace
}  // namespace wooltest
