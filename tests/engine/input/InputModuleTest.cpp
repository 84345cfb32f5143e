/*
 * Checks what reaches Input from two sources: a script file replayed by frame number or time, and
 * SDL events passed to PlatformEvents::Dispatch. Both fixtures build on EngineFixture, and a test
 * feeds its source, calls Step, then reads touches, keys and the mouse through Input's static
 * calls. A script has to be in the engine options before the engine starts, so choosing one means
 * a restart. SDL positions count down from the top, so those tests fix the screen size first to
 * make the flipped values predictable.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformEvents.h"

namespace wooltest {
namespace {

using engine::Input;
using engine::KeyCode;

// A headless engine told to read a scripted input file.
class ScriptedInputTest : public EngineFixture {
protected:
    // The path is empty when the fixture first starts, so that engine runs without a script; the
    // path takes effect at the next Restart.
    engine::EngineOptions Options() override {
        engine::EngineOptions options = EngineFixture::Options();
        if (!script_.empty()) options.device.inputScript = script_;
        return options;
    }
    // Stores the path before restarting, because the options are read as the engine starts. Frames
    // then count from 1 again.
    void UseScript(const std::string& text) {
        script_ = WriteResource("moves.txt", text);
        Restart();
    }
    std::string script_;
};

TEST_F(ScriptedInputTest, HelloAScriptDrivesAHeadlessRun) {
    // The time 0.07 falls between frame 4 (0.0667 s) and frame 5 (0.083 s), so the finger lifts on
    // frame 5, together with the Escape key.
    UseScript("@2 touch down 0 100 200\n@3 touch move 0 110 200\nt=0.07 touch up 0\n@5 key down Escape\n");
    EXPECT_TRUE(engine().GetModule<engine::InputModule>()->hasScript());
    Step();  // frame 1
    EXPECT_EQ(Input::touchCount(), 0);
    Step();  // frame 2
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Step();
    // The finger went from (100, 200) to (110, 200).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{10, 0}));
    Step();  // frame 4, 0.0667 s
    // No script line falls due on this frame, so the finger is still down but has not moved.
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    Step();  // frame 5, 0.083 s
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(0));  // a touch is no mouse
}

TEST_F(ScriptedInputTest, ABadLineInTheFileNamesItsLineAndTheRunGoesOn) {
    // Cleared before the restart, since the script is read and its bad line reported there.
    console_.Clear();
    UseScript("@1 key down A\n@2 wiggle\n@3 key up A\n");
    EXPECT_EQ(console_.Count("line 2"), 1) << console_.All();
    Step(3);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(ScriptedInputTest, AMissingScriptIsOneLineAndNoInput) {
    // Set directly instead of through UseScript, which would create the file.
    script_ = dataDir() + "/nowhere.txt";
    console_.Clear();
    Restart();
    EXPECT_EQ(console_.Count("nowhere.txt"), 1);
    EXPECT_FALSE(engine().GetModule<engine::InputModule>()->hasScript());
    Step(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

// SDL's events, as the window module hands them over, in screen pixels from the bottom left.
class SdlInputTest : public EngineFixture {};

TEST_F(SdlInputTest, KeysAndTheMouseFromSdlEvents) {
    engine::Screen::SetSize(400, 800);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The one event is sent three times with another key symbol, so three keys go down before a
    // single Step.
    e.key.keysym.sym = SDLK_AC_BACK;  // Android's back button is the back key
    engine::PlatformEvents::Dispatch(e);
    e.key.keysym.sym = SDLK_KP_PLUS;
    engine::PlatformEvents::Dispatch(e);
    e.key.keysym.sym = SDLK_APPLICATION;
    engine::PlatformEvents::Dispatch(e);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.x = 100;
    click.button.y = 300;
    engine::PlatformEvents::Dispatch(click);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::KeypadPlus));
    EXPECT_TRUE(Input::GetKey(KeyCode::Menu));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // SDL gave y as 300 from the top of an 800 high screen: 800 - 300 = 500.
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{100, 500}));
    EXPECT_EQ(Input::touchCount(), 0);  // the mouse is no touch
}

TEST_F(SdlInputTest, TouchesFromSdlGetSmallFingerIds) {
    engine::Screen::SetSize(400, 800);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 987654321;
    // Finger positions are fractions of the window: 0.25 * 400 = 100 across, and 0.25 * 800 = 200
    // down, which is 600 from the bottom.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    engine::PlatformEvents::Dispatch(e);
    e.tfinger.fingerId = 55;
    engine::PlatformEvents::Dispatch(e);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{100, 600}));
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 987654321;
    engine::PlatformEvents::Dispatch(e);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // The lifted touch is still listed on the frame it ends; this further step drops it and frees
    // its id 0.
    Step();
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 42;
    engine::PlatformEvents::Dispatch(e);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The argument is a place in the list, not a finger id: the older finger with id 1 now comes
    // first.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is used again
}

// SDL reports a finger twice, as itself and as the mouse: only the finger counts, so a
// switch pressed by a finger switches once.
TEST_F(SdlInputTest, AFingerIsNotAlsoTheMouse) {
    engine::Screen::SetSize(400, 800);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    engine::PlatformEvents::Dispatch(finger);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEMOTION;
    mouse.motion.which = SDL_TOUCH_MOUSEID;
    mouse.motion.x = 200;
    mouse.motion.y = 400;
    engine::PlatformEvents::Dispatch(mouse);
    // SDL_Event is a union, so the motion data is wiped before the button fields are filled in.
    mouse = {};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 200;
    mouse.button.y = 400;
    engine::PlatformEvents::Dispatch(mouse);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // A real mouse still counts.
    mouse.button.which = 0;
    engine::PlatformEvents::Dispatch(mouse);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(SdlInputTest, TheAccelerometerIsZeroOnADesktopAndSettable) {
    EXPECT_EQ(Input::acceleration(), (engine::Vector3{0, 0, 0}));
    Input::SetAcceleration({0, -1, 0});
    EXPECT_EQ(Input::acceleration(), (engine::Vector3{0, -1, 0}));
}

}  // namespace
}  // namespace wooltest
