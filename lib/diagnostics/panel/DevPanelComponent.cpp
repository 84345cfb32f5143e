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

// Button row: distances of each column's left edge from the panel's right edge, in pixels.
constexpr int kCloseColumn = 110;
constexpr int kColumn1 = 240;
constexpr int kColumn2 = 350;
constexpr int kColumn3 = 460;
constexpr int kColumn4 = 570;
constexpr int kColumn5 = 680;
constexpr int kColumn6 = 790;
constexpr int kBytesPerMegabyte = 1048576;

// The panel's layout, in screen pixels from the top left.
constexpr float kMargin = 10.0f;           // round the log
constexpr float kLogBottomSpace = 90.0f;   // below the log, for the button row
constexpr float kButtonRowFromBottom = 70.0f;
constexpr float kButtonWidth = 100.0f;
constexpr float kButtonHeight = 50.0f;

// The look: a green terminal.
constexpr const char* kBackgroundTexture = "Textures/GreenSkinBackground";
constexpr const char* kFont = "Fonts/Courier Prime";
constexpr float kFontSize = 12.0f;  // pixels
constexpr int kBorder = 5;          // pixels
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

void DevPanelComponent::ReadGestures() {
    const float now = engine::Time::time();
    switch (state) {
        case State::idle: {
            if (DevPanel::showOnHoldingSettingsButton && MenuHeld()) {
                pressedAt = now;
                state = State::menu;
            }
            if (DevPanel::showOnHoldingFourFingers && engine::Input::touchCount() == kFingersToOpen) {
                pressedAt = now;
                state = State::touches;
            }
            const bool slash = engine::Input::GetKeyDown(KeyCode::Slash);
            if (DevPanel::showOnControlSlash && slash && ControlHeld()) pressedAt = now - (kHoldSeconds + 1.0f);
            if (DevPanel::showOnControlSlash && slash && engine::Input::GetKey(KeyCode::RightControl) &&
                engine::Input::GetKey(KeyCode::RightShift) && DevPanel::allowCheats) {
                visible = true;
                state = State::open;
                guiState = GUIState::cheats;
            }
            break;
        }
        case State::touches:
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
            if (engine::Input::GetKeyDown(KeyCode::Menu) || engine::Input::GetKeyDown(KeyCode::Escape)) {
                visible = false;
                state = State::idle;
            }
            break;
    }
    if (now > pressedAt + kHoldSeconds) Open();
}

void DevPanelComponent::Open() {
    Native::Buzz();
    visible = true;
    pressedAt = kNoHold;
    state = State::open;
}

// A missing texture or font leaves the style without one; the panel still draws.
void DevPanelComponent::MakeStyle() {
    bgTexture = engine::Resources::Load<engine::Texture>(kBackgroundTexture, true);
    engine::GUISkin& skin = engine::GUI::skin();
    skin.fontFile = engine::Resources::FindFile(kFont, {".otf", ".ttf"});
    skin.fontSize = kFontSize;
    skin.contentColor = kTextColour;
    skin.textArea.background = bgTexture;
    skin.textArea.textColor = kTextColour;
    skin.button.background = bgTexture;
    style = skin.textArea;
    style->border = kBorder;
    style->padding = kPadding;
}

void DevPanelComponent::OnGUI() {
    if (!style) MakeStyle();
    if (!visible) return;
    const float width = static_cast<float>(PanelWidth());
    const float height = static_cast<float>(engine::Screen::height());
    engine::GUI::TextArea({kMargin, kMargin, width - 2 * kMargin, height - kLogBottomSpace}, messages, *style);
    Draw(CloseOrBackButton());
    for (const Button& button : PageButtons()) Draw(button);
}

void DevPanelComponent::Draw(const Button& button) {
    const float y = static_cast<float>(engine::Screen::height()) - kButtonRowFromBottom;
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
                    state = State::idle;
                    guiState = GUIState::root;
                    pressedAt = kNoHold;
                    cheatCount = 0;
                }};
    }
    return {"Back", x, [this] {
                cheatCount = 0;
                guiState = GUIState::root;
            }};
}

std::vector<DevPanelComponent::Button> DevPanelComponent::PageButtons() {
    const int w = PanelWidth();
    std::vector<Button> buttons;
    switch (guiState) {
        case GUIState::root:
            if (DevPanel::allowCheats) buttons.push_back({"Cheats...", w - kColumn3, [this] { guiState = GUIState::cheats; }});
            buttons.push_back({"Reports...", w - kColumn2, [this] { guiState = GUIState::report; }});
            buttons.push_back({"Reset...", w - kColumn1, [this] { guiState = GUIState::wipe; }});
            break;
        case GUIState::report:
            if (Levels::TotalLevels() > 0) buttons.push_back({"Levels", w - kColumn6, [] { Levels::Report(); }});
            buttons.push_back({"Translator", w - kColumn5, [] { Translator::Report(); }});
            buttons.push_back({"Performance", w - kColumn4, [] { Performance::Report(); }});
            buttons.push_back({"Device info", w - kColumn3, [this] { WriteDeviceReport(); }});
            buttons.push_back({"Sounds", w - kColumn2, [] { Sounds::ReportUsage(); }});
            buttons.push_back({"Events", w - kColumn1, [] { Events::Report(true); }});
            break;
        case GUIState::wipe:
            buttons.push_back({"Clear", w - kColumn3, [this] { PressClear(); }});
            buttons.push_back({"Wipe save files", w - kColumn2, [this] { WipeSaveFiles(); }});
            buttons.push_back({"Wipe prefs", w - kColumn1, [this] { WipePrefs(); }});
            break;
        case GUIState::cheats:
            if (Levels::TotalLevels() >= 1) {
                buttons.push_back({"Unlock all\nlevels", w - kColumn1, [] { Levels::UnlockAll(); }});
            }
            break;
    }
    return buttons;
}

void DevPanelComponent::PressClear() {
    messages.clear();
    ++cheatCount;
    if (cheatCount == kCheatClearPresses) {
        DevPanel::allowCheats = true;
        guiState = GUIState::cheats;
    }
}

void DevPanelComponent::WipeSaveFiles() {
    cheatCount = 0;
    DevPanel::DeleteAllSaveFiles();
    Events::Send(DevPanel::EVENT_WIPE_PERSISTENT_DATA);
}

void DevPanelComponent::WipePrefs() {
    DevPanel::Log("Wiping player prefs");
    cheatCount = 0;
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    Events::Send(DevPanel::EVENT_WIPE_PREFS);
}

// Facts the platform does not read from the device (graphics memory, the largest texture,
// the renderer's texture and shader abilities) say "Unknown" rather than a guess.
void DevPanelComponent::WriteDeviceReport() {
    using engine::SystemInfo;
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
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
    DevPanel::Log("Heap used:        " + std::to_string(heapBytes / kBytesPerMegabyte) + "Mb");
    DevPanel::Log("Save path:        " + engine::Application::persistentDataPath());
}

}  // namespace lib
