// The developer panel's component on "DevPanelRuntime": it keeps the numbered log, reads the
// opening gestures at each per-frame tick and draws the panel in the immediate-mode GUI pass.
//
// Gestures (each can be switched off through DevPanel's flags):
//   four fingers held, or the menu key held, for more than 2 seconds of game time;
//   Control+Slash, at once; right Control + right Shift + Slash, once cheats are allowed,
//   opens straight onto the cheats page.
// Whatever the panel shows, Control + keypad minus / plus steps the quality level down / up.
// Opening vibrates the device once. The menu key or the back key closes the panel again.
// While the panel shows, it keeps the pointer: no tap or click on it reaches the game.
//
// The panel: the log as a text area at the left of the screen (widthPercent of its width),
// and a row of 100 x 50 pixel buttons under it, right-aligned, for the page shown. The
// row's columns stand 110 pixels apart leftwards from the Close button; the columns that
// do not fit the panel's width go on rows above, so every button stays on the screen.
// A wipe asks first: its button turns the row into "Yes, wipe" and "No".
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

    // A button of the panel: its label, its place (x in pixels from the left, and its row,
    // 0 the bottom one) and what it does.
    struct Button {
        std::string label;
        int x;
        std::function<void()> press;
        int row = 0;
    };

    float widthPercent = kDefaultWidthPercent;  // panel width / screen width, 0.1 .. 1
    State state = State::idle;
    bool visible = false;
    std::string messages;  // the log buffer
    int line = 0;          // number of the next log line
    GUIState guiState = GUIState::root;
    float pressedAt = kNoHold;  // game time the current hold began
    int cheatCount = 0;         // "Clear" presses since the last other page button
    // The wipe waiting for "Yes, wipe" (its button's label and what it does); empty when none.
    std::optional<Button> pendingWipe;
    std::optional<engine::GUIStyle> style;       // the log's text style, made at the first GUI pass
    std::shared_ptr<engine::Texture> bgTexture;  // background of the panel's areas and buttons

    void Init();
    void AppendLine(std::string_view message);

    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

    // The panel's width in pixels: widthPercent of the screen's, rounded half to even.
    int PanelWidth() const;
    // The Close or Back button, at the right end of the row.
    Button CloseOrBackButton();
    // The buttons of the page shown, left to right as they are laid out.
    std::vector<Button> PageButtons();
    // How many rows the page's buttons take.
    int ButtonRows();

    void WriteDeviceReport();

private:
    void ReadShortcuts();
    void ReadGestures();
    void MakeStyle();
    void Draw(const Button& button);
    void KeepPointerWhileVisible();
    void Open();
    // Where the n-th column (1 = the one left of Close) stands on a panel this wide.
    Button AtColumn(int column, std::string label, std::function<void()> press) const;
    void AskBeforeWiping(std::string label, std::function<void()> wipe);
    void PressClear();
    void WipeSaveFiles();
    void WipePrefs();
};

}  // namespace lib
