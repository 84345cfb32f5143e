/*
 * Keeps the numbered log and turns held fingers and keys into an open panel that shows it. Each
 * tick Update reads the shortcuts, moves the gesture state on and settles who gets the pointer;
 * each GUI pass OnGUI builds the button list afresh, draws it and runs what was pressed. Two
 * states stand side by side: state follows the gestures, guiState picks the page, and visible
 * alone decides whether the panel is drawn. A press works by changing these fields or calling
 * other library code, and the next list built shows the result.
 */
#include "lib/diagnostics/panel/DevPanelComponent.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>

#include "engine/application/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeDescription.h"
#include "engine/time/Time.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/events/Events.h"
#include "lib/levels/Levels.h"
#include "lib/performance/Performance.h"
#include "lib/platform/native/Native.h"
#include "lib/platform/device/ScreenSize.h"
#include "lib/sounds/Sounds.h"
#include "lib/translation/Translator.h"

namespace lib {

REGISTER_COMPONENT(DevPanelComponent) {}

namespace {
using engine::KeyCode;

// Button row: distances of the left edges from the panel's right edge, in pixels: Close,
// then the first column, and each further column this much farther left.
constexpr int kCloseColumn = 110;
// The pitch is a button's width of 100 plus a gap of 10. The first column stands 130 left of Close
// instead of 110, which leaves a wider gap of 30 beside Close.
constexpr int kFirstColumn = 240;
constexpr int kColumnPitch = 110;
// A button's height of 50 plus a gap of 10.
constexpr float kRowPitch = 60.0f;  // pixels between a row of buttons and the one above
constexpr int kBytesPerMegabyte = 1048576;

// The panel's layout, in screen pixels from the top left.
constexpr float kMargin = 10.0f;           // round the log
// The log starts at 10 and is 90 shorter than the screen, so it ends 80 above the bottom edge. The
// button row starts 70 above it, which leaves a gap of 10.
constexpr float kLogBottomSpace = 90.0f;   // below the log, for the button row
constexpr float kButtonRowFromBottom = 70.0f;
constexpr float kButtonWidth = 100.0f;
constexpr float kButtonHeight = 50.0f;

// The look: a green terminal.
constexpr const char* kBackgroundTexture = "Textures/GreenSkinBackground";
constexpr const char* kFont = "Fonts/Courier Prime";
constexpr float kFontSize = 12.0f;  // pixels
constexpr int kBorder = 5;          // pixels
// Shared by the button and the question in the log, so the text quoted there matches the button's
// label.
constexpr const char* kConfirmWipe = "Yes, wipe";
constexpr int kPadding = 8;         // pixels
const engine::Color kTextColour{82 / 255.0f, 236 / 255.0f, 155 / 255.0f, 1.0f};

bool ControlHeld() { return engine::Input::GetKey(KeyCode::LeftControl) || engine::Input::GetKey(KeyCode::RightControl); }

bool MenuHeld() { return engine::Input::GetKey(KeyCode::Menu); }

std::string YesNo(bool value) { return value ? "Yes" : "No"; }

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}
}  // namespace

void DevPanelComponent::Init() {
    visible = false;
    widthPercent = kDefaultWidthPercent;
    line = 0;
    messages.clear();
    state = State::idle;
}

void DevPanelComponent::AppendLine(std::string_view message) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d ", line);
    messages += number;
    messages += message;
    messages += '\n';
    ++line;
}

void DevPanelComponent::Update() {
    ReadShortcuts();
    ReadGestures();
    // Runs after the gestures, so the tick that opens the panel also takes the pointer, and the
    // tick that closes it by key gives it back.
    KeepPointerWhileVisible();
}

// A disabled component gets no more ticks to hand the pointer back, so it is released here even if
// the panel was showing.
void DevPanelComponent::OnDisable() {
    if (engine::InputModule* input = engine::InputModule::Current()) input->KeepPointerForGUI(false);
}

// A tap on the panel is the panel's: the game underneath hears nothing while it shows.
void DevPanelComponent::KeepPointerWhileVisible() {
    if (engine::InputModule* input = engine::InputModule::Current()) input->KeepPointerForGUI(visible);
}

// Testers' shortcuts, whatever the panel shows, while a Control key is held: keypad minus
// and plus step the quality, back-quote turns reverse mode over, "[" and "]" step to the
// previous and the next language.
void DevPanelComponent::ReadShortcuts() {
    if (!ControlHeld()) return;
    if (engine::Input::GetKeyDown(KeyCode::KeypadMinus)) Performance::ReduceQuality();
    if (engine::Input::GetKeyDown(KeyCode::KeypadPlus)) Performance::IncreaseQuality();
    if (engine::Input::GetKeyDown(KeyCode::BackQuote)) Translator::SetReverseMode(!Translator::reversed());
    if (engine::Input::GetKeyDown(KeyCode::LeftBracket)) Translator::PrevLanguage();
    if (engine::Input::GetKeyDown(KeyCode::RightBracket)) Translator::NextLanguage();
}

// Moves the gesture state on by one tick, then opens the panel if a hold has lasted long enough. A
// release is handled first, so a hold let go on this tick can't open the panel. A hold begun at
// 10.0 opens at the first tick later than 12.0.
void DevPanelComponent::ReadGestures() {
    const float now = engine::Time::time();
    switch (state) {
        case State::idle: {
            if (DevPanel::showOnHoldingSettingsButton && MenuHeld()) {
                pressedAt = now;
                state = State::menu;
            }
            // With the menu key held as well, this later test wins and the hold is followed as
            // touches.
            if (DevPanel::showOnHoldingFourFingers && engine::Input::touchCount() == kFingersToOpen) {
                pressedAt = now;
                state = State::touches;
            }
            // True only on the tick the key goes down, so keeping Slash pressed does not open the
            // panel again after it is closed.
            const bool slash = engine::Input::GetKeyDown(KeyCode::Slash);
            // Dates the hold 3 seconds back, past the 2 needed, so the test at the end of this
            // same tick opens the panel: at 100 the hold began at 97, and 100 is more than 99.
            if (DevPanel::showOnControlSlash && slash && ControlHeld()) pressedAt = now - (kHoldSeconds + 1.0f);
            if (DevPanel::showOnControlSlash && slash && engine::Input::GetKey(KeyCode::RightControl) &&
                engine::Input::GetKey(KeyCode::RightShift) && DevPanel::allowCheats) {
                // The plain Control+Slash case above has also matched by now, so Open() still runs
                // this tick and buzzes. It leaves guiState alone, which keeps the cheats page
                // chosen here.
                visible = true;
                state = State::open;
                guiState = GUIState::cheats;
            }
            break;
        }
        case State::touches:
            // Exactly four fingers count: a fifth ends the hold just as lifting one does, and the
            // next hold starts from zero.
            if (engine::Input::touchCount() != kFingersToOpen) {
                pressedAt = kNoHold;
                state = State::idle;
            }
            break;
        case State::menu:
            if (!MenuHeld()) {
                pressedAt = kNoHold;
                state = State::idle;
            }
            break;
        case State::open:
            // Needs a fresh press, so the menu key still held from opening doesn't close the panel
            // at once. The page stays as it was for the next opening.
            if (engine::Input::GetKeyDown(KeyCode::Menu) || engine::Input::GetKeyDown(KeyCode::Escape)) {
                visible = false;
                state = State::idle;
            }
            break;
    }
    // With no hold pressedAt is infinity, and no game time is greater than that, so the test needs
    // no flag of its own.
    if (now > pressedAt + kHoldSeconds) Open();
}

void DevPanelComponent::Open() {
    Native::Buzz();
    visible = true;
    // Without this the hold would still count as overdue on the next tick, and the device would
    // buzz on every one.
    pressedAt = kNoHold;
    state = State::open;
}

// A missing texture or font leaves the style without one; the panel still draws.
void DevPanelComponent::MakeStyle() {
    bgTexture = engine::Resources::Load<engine::Texture>(kBackgroundTexture, true);
    // This is the GUI's own skin, not a copy, so the font and colours set here also reach the
    // buttons, which are drawn without a style argument.
    engine::GUISkin& skin = engine::GUI::skin();
    skin.fontFile = engine::Resources::FindFile(kFont, {".otf", ".ttf"});
    skin.fontSize = kFontSize;
    skin.contentColor = kTextColour;
    skin.textArea.background = bgTexture;
    skin.textArea.textColor = kTextColour;
    skin.button.background = bgTexture;
    // Copied once the text area's colours are set; the border and padding below then apply to the
    // log alone.
    style = skin.textArea;
    style->border = kBorder;
    style->padding = kPadding;
}

void DevPanelComponent::OnGUI() {
    // The style stays set once made, so the resources are loaded on the first pass only, even if
    // the panel is hidden then.
    if (!style) MakeStyle();
    if (!visible) return;
    const float width = static_cast<float>(PanelWidth());
    const float height = static_cast<float>(engine::Screen::height());
    // Each extra row of buttons takes 60 pixels from the log's height, so the two don't overlap.
    const float rowsAbove = static_cast<float>(ButtonRows() - 1) * kRowPitch;
    engine::GUI::TextArea({kMargin, kMargin, width - 2 * kMargin, height - kLogBottomSpace - rowsAbove}, messages,
                          *style);
    // Pressed "Back" changes guiState before the next line builds its list, so the root page's
    // buttons already appear in this pass.
    Draw(CloseOrBackButton());
    // The loop walks a list built once: a press may change the page or drop the pending wipe
    // without disturbing the buttons still to be drawn.
    for (const Button& button : PageButtons()) Draw(button);
    // A press above may have hidden the panel, so the pointer is settled again without waiting for
    // the next tick.
    KeepPointerWhileVisible();
}

void DevPanelComponent::Draw(const Button& button) {
    const float y = static_cast<float>(engine::Screen::height()) - kButtonRowFromBottom -
                    static_cast<float>(button.row) * kRowPitch;
    if (engine::GUI::Button({static_cast<float>(button.x), y, kButtonWidth, kButtonHeight}, button.label)) button.press();
}

int DevPanelComponent::PanelWidth() const {
    return static_cast<int>(std::nearbyint(widthPercent * static_cast<float>(engine::Screen::width())));
}

DevPanelComponent::Button DevPanelComponent::CloseOrBackButton() {
    const int x = PanelWidth() - kCloseColumn;
    if (guiState == GUIState::root) {
        return {"Close", x, [this] {
                    visible = false;
                    // Gestures are looked for only in idle; left at open, the state would ignore
                    // them.
                    state = State::idle;
                    guiState = GUIState::root;
                    pressedAt = kNoHold;
                    cheatCount = 0;
                    pendingWipe.reset();
                }};
    }
    return {"Back", x, [this] {
                cheatCount = 0;
                guiState = GUIState::root;
                pendingWipe.reset();
            }};
}

// Lays columns out from right to left and wraps them upwards. On a panel 648 wide, (648 - 240 -
// 10) / 110 + 1 gives 4 columns: column 4 stands at 408 - 330 = 78 in row 0, and column 5 wraps to
// 408 in row 1. On a very narrow panel the max keeps one column, so the divisions below never meet
// zero.
DevPanelComponent::Button DevPanelComponent::AtColumn(int column, std::string label, std::function<void()> press) const {
    const int width = PanelWidth();
    const int fitting = std::max(1, (width - kFirstColumn - static_cast<int>(kMargin)) / kColumnPitch + 1);
    const int index = column - 1;
    return {std::move(label), width - kFirstColumn - kColumnPitch * (index % fitting), std::move(press),
            index / fitting};
}

int DevPanelComponent::ButtonRows() {
    // Close or Back always takes the bottom row, even when the page has no buttons of its own.
    int rows = 1;
    for (const Button& button : PageButtons()) rows = std::max(rows, button.row + 1);
    return rows;
}

std::vector<DevPanelComponent::Button> DevPanelComponent::PageButtons() {
    std::vector<Button> buttons;
    switch (guiState) {
        case GUIState::root:
            // Optional buttons take the highest column of their page, so the others keep their
            // places when one is absent.
            if (DevPanel::allowCheats) buttons.push_back(AtColumn(3, "Cheats...", [this] { guiState = GUIState::cheats; }));
            buttons.push_back(AtColumn(2, "Reports...", [this] { guiState = GUIState::report; }));
            buttons.push_back(AtColumn(1, "Reset...", [this] { guiState = GUIState::wipe; }));
            break;
        case GUIState::report:
            if (Levels::TotalLevels() > 0) buttons.push_back(AtColumn(6, "Levels", [] { Levels::Report(); }));
            buttons.push_back(AtColumn(5, "Translator", [] { Translator::Report(); }));
            buttons.push_back(AtColumn(4, "Performance", [] { Performance::Report(); }));
            buttons.push_back(AtColumn(3, "Device info", [this] { WriteDeviceReport(); }));
            buttons.push_back(AtColumn(2, "Sounds", [] { Sounds::ReportUsage(); }));
            buttons.push_back(AtColumn(1, "Events", [] { Events::Report(true); }));
            break;
        case GUIState::wipe:
            // The answer to a wipe's question stands where neither wipe button was, so a
            // second tap on the same spot says no.
            if (pendingWipe) {
                // Takes the place of "Clear" in column 3. Column 2, where "Wipe save files" stood,
                // is left empty, and "No" covers "Wipe prefs". The press is copied into the list,
                // so it can drop pendingWipe while it runs.
                buttons.push_back(AtColumn(3, pendingWipe->label, pendingWipe->press));
                buttons.push_back(AtColumn(1, "No", [this] {
                    DevPanel::Log("Nothing wiped");
                    pendingWipe.reset();
                }));
                break;
            }
            buttons.push_back(AtColumn(3, "Clear", [this] { PressClear(); }));
            buttons.push_back(AtColumn(2, "Wipe save files", [this] {
                AskBeforeWiping("Wipe save files", [this] { WipeSaveFiles(); });
            }));
            buttons.push_back(AtColumn(1, "Wipe prefs", [this] { AskBeforeWiping("Wipe prefs", [this] { WipePrefs(); }); }));
            break;
        case GUIState::cheats:
            if (Levels::TotalLevels() >= 1) {
                buttons.push_back(AtColumn(1, "Unlock all\nlevels", [] { Levels::UnlockAll(); }));
            }
            break;
    }
    return buttons;
}

void DevPanelComponent::AskBeforeWiping(std::string label, std::function<void()> wipe) {
    // Asking for a wipe breaks the run of "Clear" presses that allows cheats.
    cheatCount = 0;
    DevPanel::Log(label + "? \"" + kConfirmWipe + "\" deletes for good, \"No\" keeps everything");
    // The 0 is only a filler: the page takes the label and the press from here and works out the
    // place with AtColumn.
    pendingWipe = Button{kConfirmWipe, 0, [this, wipe = std::move(wipe)] {
                             pendingWipe.reset();
                             wipe();
                         }};
}

// Empties the text but not the line counter, so numbering goes on where it was. The tenth press in
// a row allows cheats and jumps to their page.
void DevPanelComponent::PressClear() {
    messages.clear();
    ++cheatCount;
    if (cheatCount == kCheatClearPresses) {
        DevPanel::allowCheats = true;
        guiState = GUIState::cheats;
    }
}

void DevPanelComponent::WipeSaveFiles() {
    DevPanel::DeleteAllSaveFiles();
    // Sent after the deletion, so files a handler writes in answer are not wiped with the old
    // ones.
    Events::Send(DevPanel::EVENT_WIPE_PERSISTENT_DATA);
}

void DevPanelComponent::WipePrefs() {
    DevPanel::Log("Wiping player prefs");
    engine::PlayerPrefs::DeleteAll();
    // Deletion and saving both come before the event, so values a handler stores in answer survive
    // the wipe.
    engine::PlayerPrefs::Save();
    Events::Send(DevPanel::EVENT_WIPE_PREFS);
}

// Facts the platform does not read from the device (graphics memory, the largest texture,
// the renderer's texture and shader abilities) say "Unknown" rather than a guess.
void DevPanelComponent::WriteDeviceReport() {
    using engine::SystemInfo;
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Bytes the C allocator has handed out, taken before the report's own lines make the log grow.
    // Stacks, code and graphics memory are not in it.
    const std::size_t heapBytes = mallinfo2().uordblks;
    DevPanel::Log("Device:           " + SystemInfo::deviceModel());
    DevPanel::Log("OS:               " + SystemInfo::operatingSystem());
    DevPanel::Log("Screen:           " + std::to_string(width) + "x" + std::to_string(height) + " " +
                  std::to_string(engine::Screen::refreshRate()) + "Hz (" + LogText(ScreenSize::pixelsPerInch()) +
                  "dpi)");
    DevPanel::Log("Size:             " + OneDecimal(ScreenSize::pixelsToCentimeters(static_cast<float>(width))) + "cm x " +
                  OneDecimal(ScreenSize::pixelsToCentimeters(static_cast<float>(height))) + "cm");
    DevPanel::Log("Language:         " + std::string(engine::Application::LanguageName(engine::Application::systemLanguage())));
    DevPanel::Log("Unique ID:        " + SystemInfo::deviceUniqueIdentifier());
    DevPanel::Log("RAM:              " + std::to_string(SystemInfo::systemMemorySize()) + "Mb");
    DevPanel::Log("CPU:              " + SystemInfo::processorType());
    DevPanel::Log("Cores:            " + std::to_string(SystemInfo::processorCount()));
    DevPanel::Log("GPU:              " + SystemInfo::graphicsDeviceName());
    DevPanel::Log("GPU make:         " + SystemInfo::graphicsDeviceVendor());
    DevPanel::Log("GPU RAM:          Unknown");
    DevPanel::Log("Max texture size: Unknown");
    DevPanel::Log("NPOT textures:    Unknown");
    DevPanel::Log("3D textures:      Unknown");
    DevPanel::Log("Render textures:  Unknown");
    DevPanel::Log("Stencil buffer:   Unknown");
    DevPanel::Log("Shader level:     Unknown");
    DevPanel::Log("Accelerometer:    " + YesNo(SystemInfo::supportsAccelerometer()));
    DevPanel::Log("Has gyro:         " + YesNo(SystemInfo::supportsGyroscope()));
    DevPanel::Log("Vibration:        " + YesNo(SystemInfo::supportsVibration()));
    // Whole megabytes, rounded down: 1572864 bytes read as "1Mb".
    DevPanel::Log("Heap used:        " + std::to_string(heapBytes / kBytesPerMegabyte) + "Mb");
    DevPanel::Log("Save path:        " + engine::Application::persistentDataPath());
}

}  // namespace lib
