/*
 * Checks the game manager's start-up and its running duties: choosing the language, holding the
 * game back until the heads are built, the screen flash and the back key. Language tests wake a
 * manager alone through StartOn; the others use the shell of the base fixture, with pages and a
 * navigator. MakeShell marks the game as started unless told otherwise, so only the start-up test
 * lets the manager begin the game itself. Time moves in steps of 1/8 s, which lets the flash and
 * the transitions be counted in frames.
 */
#include "game/shell/flow/GameManager.h"

#include <gtest/gtest.h>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "game/barber/AvatarSelector.h"
#include "game/shell/base/CameraManager.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/game/shell/ShellFixture.h"
#include "ui/languagetable/Localization.h"

namespace wooltest {
namespace {

using namespace game;
using engine::SystemLanguage;

class GameManagerTest : public ShellFixture {
protected:
    // A game manager alone, woken on a device with this language, country and platform.
    GameManager* StartOn(SystemLanguage language, const std::string& country,
                         engine::Platform platform = engine::Platform::Desktop) {
        // A code that matches no language of the cases: the choice has to come from the system
        // language, and this value shows up only in the logged lines.
        device_.languageCode = "xx";
        device_.countryCode = country;
        Restart();
        // Platform and system language are set after the restart and before the manager is
        // created, since it reads them as it starts.
        engine::Application::SetPlatform(platform);
        engine::Application::SetSystemLanguage(language);
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
        return manager;
    }
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
};

TEST_F(GameManagerTest, HelloTheLanguageComesFromTheSystemLanguageAndTheCountry) {
    struct Case {
        SystemLanguage system;
        const char* country;
        engine::Platform platform;
        const char* language;
    };
    // The country matters only where the result is English: US turns English into EnglishUS, also
    // when English is the fallback, but leaves French alone.
    const Case cases[] = {
        {SystemLanguage::French, "FR", engine::Platform::Desktop, "French"},
        {SystemLanguage::French, "US", engine::Platform::Desktop, "French"},
        {SystemLanguage::English, "US", engine::Platform::Desktop, "EnglishUS"},
        {SystemLanguage::English, "GB", engine::Platform::Desktop, "English"},
        {SystemLanguage::Russian, "RU", engine::Platform::Android, "Russian"},
        {SystemLanguage::Hungarian, "HU", engine::Platform::Desktop, "English"},  // the table lacks it
        {SystemLanguage::Hungarian, "US", engine::Platform::Desktop, "EnglishUS"},
        {SystemLanguage::German, "DE", engine::Platform::Editor, "EnglishUS"},  // the editor, always
    };
    for (const Case& c : cases) {
        GameManager* manager = StartOn(c.system, c.country, c.platform);
        EXPECT_EQ(ui::Localization::language(), c.language) << c.country;
        EXPECT_EQ(manager->languageExtension, std::string("_") + c.language) << c.country;
    }
}

TEST_F(GameManagerTest, StartUpKeepsTheScreenAwakeAt60FramesAndLogsTheDevicesCodes) {
    StartOn(SystemLanguage::French, "CA");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The log lines start the developer panel: its runtime object is there to open it.
    ASSERT_NE(lib::DevPanel::component(), nullptr);
    EXPECT_NE(lib::DevPanel::component()->messages.find("Lang xx\n"), std::string::npos);
    EXPECT_NE(lib::DevPanel::component()->messages.find("Country CA\n"), std::string::npos);
    EXPECT_EQ(lib::DevPanel::component()->widthPercent, 1.0f);
}

TEST_F(GameManagerTest, TheGameStartsOnlyOnceTheHeadSelectorHasBuiltItsHeads) {
    // The selector's object wakes late: until its heads are built nothing is hidden.
    auto* selectorObject = engine::GameObject::Create("HeadRow");
    selectorObject->SetActive(false);
    selectorObject->AddComponent<AvatarSelector>();
    auto* world = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    auto* camerasObject = engine::GameObject::Create("CameraManager");
    // Inactive until the camera is set, so that waking the manager switches this world camera off.
    camerasObject->SetActive(false);
    camerasObject->AddComponent<CameraManager>()->camera3D = world;
    camerasObject->SetActive(true);
    // The game is left unstarted, so the manager has to wait for the selector and start it by
    // itself.
    MakeShell(/*leadByHand=*/false);
    StepShell(5);
    EXPECT_FALSE(game->started);
    // The navigator has woken all the pages and nothing has hidden them yet, so they are active
    // together while no page is current.
    for (int i = 0; i < kPageCount; ++i) EXPECT_TRUE(Active(static_cast<ePages>(i))) << i;
    EXPECT_EQ(nav->currentPage, EP_UNSET);
    EXPECT_FALSE(world->gameObject()->activeSelf());
    selectorObject->SetActive(true);
    // The heads are ready only after the game manager has had its turn in this frame, so it sees
    // them in the next one and starts then.
    StepShell();  // the selector's first frame: its heads are built at the frame's end
    EXPECT_FALSE(game->started);
    EXPECT_TRUE(AvatarSelector::sInst->initialised);
    StepShell();
    EXPECT_TRUE(game->started);
    EXPECT_EQ(nav->currentPage, EP_TITLE);
    EXPECT_TRUE(world->gameObject()->activeSelf());
    for (int i = 0; i < kPageCount; ++i) {
        const auto page = static_cast<ePages>(i);
        // Starting hides the pages and shows the title, with the navigation bar as the one other
        // page left active.
        EXPECT_EQ(Active(page), page == EP_TITLE || page == EP_NAVBAR) << i;
    }
}

TEST_F(GameManagerTest, AFlashShowsAlongItsCurveForItsDurationThenGoesOff) {
    MakeShell();
    auto* overlayObject = engine::GameObject::Create("Flash");
    game->flashOverlay = overlayObject->AddComponent<ui::UIPanel>();
    overlayObject->SetActive(false);
    game->flashDuration = 0.5f;
    // The curve runs over the share of the duration that has passed, not over seconds: 0.125 s of
    // 0.5 s is 0.25, where the line from 1 to 0 gives 0.75.
    game->flashAnim = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    game->ScreenFlash();
    EXPECT_TRUE(overlayObject->activeSelf());
    // Elapsed time before each step: 0, 0.125, 0.25, 0.375 are shown; then it goes off.
    for (float alpha : {1.0f, 0.75f, 0.5f, 0.25f}) {
        StepShell();
        EXPECT_FLOAT_EQ(game->flashOverlay->alpha, alpha);
    }
    // The fourth frame shows 0.25 and then brings the elapsed time to 0.5 s, the full duration, so
    // the overlay goes off within that same frame.
    EXPECT_FALSE(overlayObject->activeSelf());
    EXPECT_FALSE(game->flashActive());
    game->ScreenFlash();
    // Two frames in, the flash has shown 1 and 0.75; without the restart the next frame would show
    // 0.5.
    StepShell(2);
    game->ScreenFlash();  // starts again from the beginning
    StepShell();
    EXPECT_FLOAT_EQ(game->flashOverlay->alpha, 1.0f);
    EXPECT_TRUE(overlayObject->activeSelf());
}

TEST_F(GameManagerTest, TheBackKeyQuitsOnTheTitlePageOnlyEvenDuringATransition) {
    MakeShell();
    StartAtTitle();
    SettleOn(EP_BARBER);
    input().KeyDown(engine::KeyCode::Escape);
    StepShell();
    // The key has to come up here so that the later KeyDown is a fresh press.
    input().KeyUp(engine::KeyCode::Escape);
    EXPECT_FALSE(engine::Application::quitRequested());
    nav->ShowTitlePage();
    // One frame of the four a transition takes, so the navigator is still in the middle of it when
    // the key goes down.
    StepShell();
    EXPECT_EQ(nav->state, ES_TRANSITION);
    input().KeyDown(engine::KeyCode::Escape);
    StepShell();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace wooltest
