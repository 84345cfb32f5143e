// The developer panel's component on "DevPanelRuntime": it keeps the numbered log, reads the
// opening gestures at each per-frame tick and draws the panel in the immediate-mode GUI pass.
//
// Gestures (each can be switched off through DevPanel's flags):
//   four fingers held, or the menu key held, for more than 2 seconds of game time;
//   Control+Slash, at once; right Control + right Shift + Slash, once cheats are allowed,
//   opens straight onto the cheats page.
// Whatever the panel shows, Control + keypad minus / plus steps the quality level down / up.
// Opening vibrates the device once. The menu key or the back key closes the panel again.
//
// The panel: the log as a text area at the left of the screen (widthPercent of its width),
// and a row of 100 x 50 pixel buttons under it, right-aligned, for the page shown.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GUISkin.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace lib {

class DevPanelComponent : public engine::Component {
public:
    enum class State { idle = 0, touches = 1, menu = 2, open = 3 };
    enum class GUIState { root = 0, report = 1, wipe = 2, cheats = 3 };

    static constexpr float kHoldSeconds = 2.0f;         // game seconds a hold lasts before opening
    static constexpr int kFingersToOpen = 4;
    static constexpr int kCheatClearPresses = 10;       // "Clear" presses in a row that allow cheats
    static constexpr float kDefaultWidthPercent = 0.6f;
    static constexpr float kNoHold = std::numeric_limits<float>::infinity();

    // A button of the panel: its label, its x position in pixels and what it does.
    struct Button {
        std::string label;
        int x;
        std::function<void()> press;
    };

    float widthPercent = kDefaultWidthPercent;  // panel width / screen width, 0.1 .. 1
    State state = State::idle;
    bool visible = false;
    std::string messages;  // the log buffer
    int line = 0;          // number of the next log line
    GUIState guiState = GUIState::root;
    float pressedAt = kNoHold;  // game time the current hold began
    int cheatCount = 0;         // "Clear" presses since the last other page button
    std::optional<engine::GUIStyle> style;       // the log's text style, made at the first GUI pass
    std::shared_ptr<engine::Texture> bgTexture;  // background of the panel's areas and buttons

    void Init();
    void AppendLine(std::string_view message);

    void Update() override;
    void OnGUI() override;

    // The panel's width in pixels: widthPercent of the screen's, rounded half to even.
    int PanelWidth() const;
    // The Close or Back button, at the right end of the row.
    Button CloseOrBackButton();
    // The buttons of the page shown, left to right as they are laid out.
    std::vector<Button> PageButtons();

    void WriteDeviceReport();

private:
    void ReadShortcuts();
    void ReadGestures();
    void MakeStyle();
    void Draw(const Button& button);
    void Open();
    void PressClear();
    void WipeSaveFiles();
    void WipePrefs();
};

}  // namespace lib
