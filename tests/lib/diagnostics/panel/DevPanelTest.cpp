/*
 * Exercises the developer panel through its static front and its component, with the fixture
 * supplying the frames, input, screen and console. Logged text is read back from the component's
 * messages string, and pages are worked by looking up buttons by label and pressing them, without
 * drawing anything. Gesture and shortcut tests first call DevPanel::Init, then change the input
 * state, then step frames, because the panel reacts only as frames pass. The wipe tests create
 * real files under the persistent data path and check whether they are still there afterwards.
 */
#include "lib/diagnostics/panel/DevPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <utility>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"
#include "lib/levels/Levels.h"
#include "lib/translation/Translator.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::DevPanel;
using lib::DevPanelComponent;
using State = DevPanelComponent::State;
using Page = DevPanelComponent::GUIState;

class DevPanelTest : public wooltest::EngineFixture {
protected:
    // Dereferences component() unchecked. Many tests come here without calling Init, so they rely
    // on the panel being there on first use.
    DevPanelComponent& panel() { return *DevPanel::component(); }
    engine::InputState& input() { return engine::InputModule::Current()->state(); }
    // Counts matching console lines over the whole test, so an expected 1 also rules out a buzz
    // from any earlier attempt in that test.
    int Vibrations() const { return console_.Count("Buzz 20 ms"); }
    // Presses the labelled button of the page shown, as the GUI pass would.
    void PressButton(const std::string& label) {
        // The closing button is not part of PageButtons, so it is looked up separately and wins if
        // a page button has the same label.
        DevPanelComponent::Button closeOrBack = panel().CloseOrBackButton();
        if (closeOrBack.label == label) return closeOrBack.press();
        for (const DevPanelComponent::Button& button : panel().PageButtons()) {
            // Returns straight after the press, because a press may switch the page and the list
            // being walked would then belong to the page before.
            if (button.label == label) return button.press();
        }
        // Records a failure but does not stop the test, so later checks may fail too when a label
        // is missing.
        ADD_FAILURE() << "no button " << label;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& button : panel().PageButtons()) labels.push_back(button.label);
        // The closing button is added last, which is why every expected list ends in "Close" or
        // "Back".
        labels.push_back(panel().CloseOrBackButton().label);
        return labels;
    }
};

TEST_F(DevPanelTest, HelloTheFirstLogLineIsNumberedZero) {
    DevPanel::Log("a", 5, nullptr);
    // A call without arguments still uses up a number and writes a line, leaving only the space
    // after the number.
    DevPanel::Log();
    EXPECT_EQ(panel().messages, "0000 a, 5, null\n0001 \n");
}

TEST_F(DevPanelTest, ValuesOfEveryKindBecomeText) {
    const std::optional<int> absent;
    const engine::GameObject* noObject = nullptr;
    DevPanel::Log(1.5f, true, std::string("wool"), absent, noObject, engine::Vector2{1, 2});
    // An empty optional and a null object pointer both print as null, and a bool prints as a word,
    // not as 1.
    EXPECT_EQ(panel().messages, "0000 1.5, true, wool, null, null, (1, 2)\n");
}

TEST_F(DevPanelTest, NumbersGrowPastFourDigitsAndClearingKeepsCounting) {
    // Uses up numbers 0 to 9999, so the next line is the first with five digits. Clearing the text
    // must not restart the count, or "after" would be numbered 0000.
    for (int i = 0; i < 10000; ++i) DevPanel::AddStringToLog("x");
    panel().messages.clear();
    DevPanel::AddStringToLog("after");
    EXPECT_EQ(panel().messages, "10000 after\n");
}

TEST_F(DevPanelTest, OutsidePlayModeLinesGoToTheConsoleUnnumbered) {
    engine().application().isPlaying = false;
    DevPanel::Log("tool says", 3);
    EXPECT_TRUE(console_.Contains("tool says, 3"));
    // Logging outside play mode must not start the panel as a side effect.
    EXPECT_FALSE(DevPanel::initialised);
}

TEST_F(DevPanelTest, TheWidthFractionIsClamped) {
    // Fractions are kept between 0.1 and 1: 0.05 is raised to 0.1, 3 is lowered to 1, and 0.4
    // passes unchanged.
    for (const auto& [asked, kept] : {std::pair{0.05f, 0.1f}, std::pair{3.0f, 1.0f}, std::pair{0.4f, 0.4f}}) {
        DevPanel::SetWidthFraction(asked);
        EXPECT_FLOAT_EQ(panel().widthPercent, kept);
    }
}

TEST_F(DevPanelTest, TheRuntimeObjectSurvivesAndIsFoundAgainAfterASceneChange) {
    engine::GameObject* runtime = DevPanel::runtime();
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->name(), "DevPanelRuntime");
    EXPECT_TRUE(runtime->survivesSceneLoad());
    lib::Events::Send(lib::Events::EVENT_SCENE_CHANGED);
    // Comparing pointers shows that the scene change leads back to the same object, not to a
    // second one with the same name.
    EXPECT_EQ(DevPanel::runtime(), runtime);
}

TEST_F(DevPanelTest, FindingTheRuntimeObjectFirstStartsTheService) {
    // Calls the scene-change handler directly, before anything else has touched the panel, so the
    // handler itself has to bring the service up.
    DevPanel::DevPanelOnSceneChanged();
    EXPECT_TRUE(DevPanel::initialised);
    lib::Events::Report(false);  // the panel's own scene-change handler is on the bus
    // The bus listens to this event itself, so the panel's handler makes two. A count of three
    // would mean the panel had registered twice.
    EXPECT_EQ(panel().messages, "0000 2 active listeners:\n0001   2x events_scene_changed\n");
}

struct HoldCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made only of
    // characters GoogleTest accepts there.
    const char* name;
    float seconds;
    bool opens;
};

class FourFingerHoldTest : public DevPanelTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(FourFingerHoldTest, OpensOnlyAfterMoreThanTwoSeconds) {
    DevPanel::Init();
    // One frame passes before any finger is down, so the hold is measured from touches that begin
    // afterwards.
    Step();
    for (int finger = 0; finger < 4; ++finger) input().TouchDown(finger, {100.0f + 50 * finger, 300});
    // The cast truncates: 1.9 s gives 114 frames and 2.1 s gives 125, on either side of the 120
    // frames that make two seconds.
    const int frames = static_cast<int>(GetParam().seconds * 60);
    Step(frames);
    for (int finger = 0; finger < 4; ++finger) input().TouchUp(finger, {100.0f + 50 * finger, 300});
    // The result is read after the fingers are lifted, so the panel must stay open without them
    // and settle in its open state.
    Step(2);
    EXPECT_EQ(panel().visible, GetParam().opens);
    EXPECT_EQ(Vibrations(), GetParam().opens ? 1 : 0);
    EXPECT_EQ(panel().state, GetParam().opens ? State::open : State::idle);
}

INSTANTIATE_TEST_SUITE_P(Holds, FourFingerHoldTest,
                         ::testing::Values(HoldCase{"Short", 1.9f, false}, HoldCase{"Long", 2.1f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevPanelTest, HoldingTheMenuKeyOpensThePanelAndPressingItAgainClosesIt) {
    DevPanel::Init();
    input().KeyDown(engine::KeyCode::Menu);
    // One frame short of two seconds at 60 frames a second. The three further frames bring the
    // hold to 122, just past the limit.
    Step(119);
    EXPECT_FALSE(panel().visible);
    Step(3);
    EXPECT_TRUE(panel().visible);
    input().KeyUp(engine::KeyCode::Menu);
    Step();
    // Letting go of the key that opened the panel must not close it. Only the next press does, and
    // that one needs no hold.
    EXPECT_TRUE(panel().visible);
    input().KeyDown(engine::KeyCode::Menu);
    Step();
    EXPECT_FALSE(panel().visible);
    EXPECT_EQ(panel().state, State::idle);
}

TEST_F(DevPanelTest, ControlSlashOpensAtOnceWithOneVibrationUnlessSwitchedOff) {
    DevPanel::Init();
    DevPanel::showOnControlSlash = false;
    input().KeyDown(engine::KeyCode::LeftControl);
    input().KeyDown(engine::KeyCode::Slash);
    Step();
    EXPECT_FALSE(panel().visible);
    DevPanel::showOnControlSlash = true;
    // Slash goes up and down again while Control stays held, so the shortcut gets a fresh key
    // press now that the switch is on.
    input().KeyUp(engine::KeyCode::Slash);
    input().KeyDown(engine::KeyCode::Slash);
    Step();
    EXPECT_TRUE(panel().visible);
    EXPECT_EQ(Vibrations(), 1);
    input().KeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(panel().visible);
}

TEST_F(DevPanelTest, RightControlShiftSlashOpensTheCheatsPageOnceCheatsAreAllowed) {
    DevPanel::Init();
    // Needed for the shortcut to reach the cheats page, which is otherwise also missing from the
    // root page's buttons.
    DevPanel::allowCheats = true;
    input().KeyDown(engine::KeyCode::RightControl);
    input().KeyDown(engine::KeyCode::RightShift);
    input().KeyDown(engine::KeyCode::Slash);
    Step();
    EXPECT_TRUE(panel().visible);
    EXPECT_EQ(panel().guiState, Page::cheats);
}

TEST_F(DevPanelTest, PagesShowTheirButtonsAtTheirColumns) {
    engine::Screen::SetSize(1000, 800);
    DevPanel::SetWidthFraction(1.0f);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Reports...", "Reset...", "Close"}));
    // The button list follows this flag at once, without the page being reopened.
    DevPanel::allowCheats = true;
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Cheats...", "Reports...", "Reset...", "Close"}));
    std::vector<int> xs;
    for (const auto& button : panel().PageButtons()) xs.push_back(button.x);
    // Columns are 110 px apart and fill from the right: three buttons start at 540, the five of
    // the report page at 320, and both rows end at 760. The closing button keeps its own place at
    // 890.
    EXPECT_EQ(xs, (std::vector<int>{540, 650, 760}));
    EXPECT_EQ(panel().CloseOrBackButton().x, 890);
    PressButton("Reports...");
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"Translator", "Performance", "Device info", "Sounds", "Events", "Back"}));
    xs.clear();
    for (const auto& button : panel().PageButtons()) xs.push_back(button.x);
    EXPECT_EQ(xs, (std::vector<int>{320, 430, 540, 650, 760}));
    PressButton("Performance");
    EXPECT_NE(panel().messages.find(" Summary quality=1\n"), std::string::npos);
    PressButton("Back");
    PressButton("Reset...");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Clear", "Wipe save files", "Wipe prefs", "Back"}));
}

// On a narrow screen the columns that do not fit go on rows above, each row right-aligned
// from the first column: every button lies wholly on the screen.
TEST_F(DevPanelTest, OnANarrowScreenTheButtonsWrapOntoRowsAboveAndStayOnTheScreen) {
    struct Case {
        int width;
        float fraction;
        int rows;  // the report page's, with the levels button
    };
    lib::Levels::Init(1);
    // Without a registered level the report page has five buttons, as the test above expects. The
    // sixth is needed for the row counts below.
    lib::Levels::Register("meadow");  // the report page then shows all six of its buttons
    // At 1000 px the last column stands 240 px from the right edge, with 110 px between columns.
    // Carried over, 540 px has room at 300, 190 and 80, so six buttons take two rows; 360 px has
    // room at 120 and 10, so three rows; 324 px, which is 0.6 of 540, has room only at 84, so six
    // rows.
    for (const Case& c : {Case{1080, 1.0f, 1}, Case{540, 1.0f, 2}, Case{540, 0.6f, 6}, Case{360, 1.0f, 3}}) {
        SCOPED_TRACE(std::to_string(c.width) + " px at " + std::to_string(c.fraction));
        engine::Screen::SetSize(c.width, 960);
        DevPanel::SetWidthFraction(c.fraction);
        PressButton("Reports...");
        ASSERT_EQ(panel().PageButtons().size(), 6u);
        EXPECT_EQ(panel().ButtonRows(), c.rows);
        // Holds each column and row already taken. An insert that fails means two buttons share
        // one place.
        std::set<std::pair<int, int>> places;
        for (const DevPanelComponent::Button& button : panel().PageButtons()) {
            EXPECT_GE(button.x, 0) << button.label;
            // 100 is the width of a button, so this checks its right edge.
            EXPECT_LE(button.x + 100, c.width) << button.label;
            EXPECT_TRUE(places.insert({button.x, button.row}).second) << button.label << " lies on another";
        }
        // Returns to the root page, where the next case expects to find "Reports...".
        PressButton("Back");
    }
}

TEST_F(DevPanelTest, TheReportButtonsCallTheTranslatorAndTheSounds) {
    WriteResource("resources/lang/en.txt", "A = a");
    // The language file is listed by its path under resources, without the extension. The report
    // derives the code "en" from this entry.
    WriteResource("resources/Version.json", R"({"Resources": ["lang/en"]})");
    PressButton("Reports...");
    PressButton("Translator");
    PressButton("Sounds");
    EXPECT_NE(panel().messages.find("Available languages: en\n"), std::string::npos) << panel().messages;
    EXPECT_NE(panel().messages.find("Sounds: Found 0 registered sounds and 0 groups\n"), std::string::npos)
        << panel().messages;
}

TEST_F(DevPanelTest, ControlWithBracketsStepsThroughTheLanguagesAndWithBackQuoteTurnsThemOver) {
    WriteResource("resources/lang/de.txt", "A = a");
    WriteResource("resources/lang/en.txt", "A = a");
    WriteResource("resources/Version.json", R"({"Resources": ["lang/de", "lang/en"]})");
    DevPanel::Init();
    // Steps once with the key down and once with it up, so that pressing the same key twice in a
    // row counts as two presses.
    const auto press = [this](engine::KeyCode key) {
        input().KeyDown(key);
        Step();
        input().KeyUp(key);
        Step();
    };
    press(engine::KeyCode::RightBracket);  // without Control: nothing
    EXPECT_EQ(lib::Translator::currentLanguageCode(), "");
    // Stays down for the whole loop, so each bracket or back quote below is pressed together with
    // Control.
    input().KeyDown(engine::KeyCode::RightControl);
    struct Case {
        engine::KeyCode key;
        const char* code;
        bool reversed;
    };
    // From no language, the right bracket picks de and then en, and the left bracket goes back to
    // de. Each back quote flips the reversed flag and leaves the language alone.
    for (const Case& c : {Case{engine::KeyCode::RightBracket, "de", false}, Case{engine::KeyCode::RightBracket, "en", false},
                          Case{engine::KeyCode::LeftBracket, "de", false}, Case{engine::KeyCode::BackQuote, "de", true},
                          Case{engine::KeyCode::BackQuote, "de", false}}) {
        press(c.key);
        EXPECT_EQ(lib::Translator::currentLanguageCode(), c.code);
        EXPECT_EQ(lib::Translator::reversed(), c.reversed);
    }
    EXPECT_FALSE(panel().visible);
}

TEST_F(DevPanelTest, TheWidthRoundsHalvesToEven) {
    // An odd width makes half of it a tie: 502.5 goes to the even 502, where rounding halves up
    // would give 503.
    engine::Screen::SetSize(1005, 800);
    DevPanel::SetWidthFraction(0.5f);  // 502.5
    EXPECT_EQ(panel().PanelWidth(), 502);
}

TEST_F(DevPanelTest, TenClearsInARowAllowCheatsAndBackResetsTheCount) {
    DevPanel::Init();
    PressButton("Reset...");
    for (int i = 0; i < 9; ++i) PressButton("Clear");
    PressButton("Back");
    PressButton("Reset...");
    PressButton("Clear");
    // This is the tenth clear overall but the first since Back. Cheats being still off shows that
    // Back restarted the count.
    EXPECT_FALSE(DevPanel::allowCheats);
    // One clear before this loop and nine in it make the ten in a row.
    for (int i = 0; i < 9; ++i) PressButton("Clear");
    EXPECT_TRUE(DevPanel::allowCheats);
    // The tenth clear also switches the page, so "Clear" cannot be pressed an eleventh time from
    // here.
    EXPECT_EQ(panel().guiState, Page::cheats);
    EXPECT_TRUE(panel().messages.empty());
}

TEST_F(DevPanelTest, BothWipeButtonsSendTheSameEventAndWipeOnceTheTesterSaysYes) {
    int wipes = 0;
    // Counts the event over both wipes. The final 2 means one event for each confirmed wipe and
    // none for the press that only asks.
    lib::Events::Listen(DevPanel::EVENT_WIPE_PREFS, lib::Action::Of([&wipes] { ++wipes; }), false);
    engine::PlayerPrefs::SetInt("score", 3);
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    // The temporary stream closes at the end of the statement, so the file is on disk before
    // anything is wiped.
    std::ofstream(folder / "save.txt") << "x";
    // A folder inside a folder, so the wipe has to remove directories together with what they
    // contain.
    std::filesystem::create_directories(folder / "photos" / "old");
    PressButton("Reset...");
    PressButton("Wipe prefs");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("score")) << "a wipe asks first";
    PressButton("Yes, wipe");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("score"));
    // Found without going through "Reset..." again, because confirming a wipe returns to the reset
    // page.
    PressButton("Wipe save files");
    EXPECT_TRUE(std::filesystem::exists(folder / "save.txt"));
    PressButton("Yes, wipe");
    EXPECT_EQ(wipes, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "save.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "photos"));
    const std::string& log = panel().messages;
    EXPECT_NE(log.find("Wipe prefs? \"Yes, wipe\" deletes for good"), std::string::npos) << log;
    EXPECT_NE(log.find("Wiping player prefs"), std::string::npos);
    EXPECT_NE(log.find("Removing all save-game files:\n"), std::string::npos);
    EXPECT_NE(log.find("    " + (folder / "photos").string() + "\n"), std::string::npos);
}

// Every way of not saying yes keeps the files and the preferences: "No", Back, Close (from
// the root page, after Back), and a second tap where the wipe button was.
TEST_F(DevPanelTest, AWipeThatIsNotConfirmedDeletesNothing) {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    std::ofstream(folder / "KLP_picture.png") << "x";
    engine::PlayerPrefs::SetInt("score", 3);
    struct Case {
        const char* wipe;
        // The labels pressed, in order, after the wipe button has brought up the question.
        std::vector<const char*> then;
    };
    const std::vector<Case> cases = {
        {"Wipe save files", {"No"}},
        {"Wipe prefs", {"No"}},
        {"Wipe save files", {"Back", "Reset..."}},
        {"Wipe prefs", {"Back", "Close"}},
        {"Wipe prefs", {"No", "Wipe prefs", "No"}},  // a double tap on the same spot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wipe);
        // The cases share one panel and may end on different pages: "No" leaves the reset page
        // showing, while "Close" is pressed on the root page.
        if (panel().guiState != Page::wipe) PressButton("Reset...");
        PressButton(c.wipe);
        EXPECT_EQ(Labels(), (std::vector<std::string>{"Yes, wipe", "No", "Back"}));
        for (const char* label : c.then) PressButton(label);
        // Both the file and the preference are checked in every case, whichever wipe was asked
        // for.
        EXPECT_TRUE(std::filesystem::exists(folder / "KLP_picture.png"));
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("score"));
        if (panel().guiState == Page::wipe) {
            // Back on the reset page, the question must be gone. This includes the case that
            // leaves by Back and comes in again, where a pending question must not reappear.
            EXPECT_EQ(Labels(), (std::vector<std::string>{"Clear", "Wipe save files", "Wipe prefs", "Back"}));
        }
    }
}

TEST_F(DevPanelTest, TheDeviceReportWritesEveryLineWithItsLabel) {
    engine::Screen::SetSize(720, 1280);
    engine::Screen::SetDpi(326.0f);
    engine::Application::SetSystemLanguage(engine::SystemLanguage::French);
    panel().WriteDeviceReport();
    const std::string& log = panel().messages;
    // The labels carry their padding, so this also checks that values line up 18 characters in.
    for (const char* label : {"Device:           ", "OS:               ", "Language:         ", "Unique ID:        ",
                              "RAM:              ", "CPU:              ", "Cores:            ", "GPU:              ",
                              "GPU make:         ", "GPU RAM:          ", "Max texture size: ", "NPOT textures:    ",
                              "3D textures:      ", "Render textures:  ", "Stencil buffer:   ", "Shader level:     ",
                              "Accelerometer:    No", "Has gyro:         No", "Vibration:        No",
                              "Heap used:        ", "Save path:        "}) {
        EXPECT_NE(log.find(label), std::string::npos) << label;
    }
    EXPECT_NE(log.find("Screen:           720x1280 60Hz (325.6448dpi)"), std::string::npos) << log;
    // 720 px at 326 dots an inch is 2.21 inches or 5.6 cm, and 1280 px is 3.93 inches or 9.97 cm,
    // printed as 10.0.
    EXPECT_NE(log.find("Size:             5.6cm x 10.0cm"), std::string::npos) << log;
    EXPECT_NE(log.find("Language:         French"), std::string::npos);
    // What is not read from the device is not made up.
    for (const char* label : {"GPU RAM:          ", "Max texture size: ", "NPOT textures:    ", "3D textures:      ",
                              "Render textures:  ", "Stencil buffer:   ", "Shader level:     "}) {
        // The line break in the searched text makes "Unknown" the whole value, with nothing after
        // it.
        EXPECT_NE(log.find(std::string(label) + "Unknown\n"), std::string::npos) << label;
    }
}

}  // namespace
