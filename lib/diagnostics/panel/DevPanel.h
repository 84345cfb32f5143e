// The developer log and the on-screen developer panel. Library code writes diagnostic lines
// with DevLog::Log (the game with DevPanel::Log, the same call); while the game plays each
// line is numbered ("0000 message") and kept here in one growing text buffer. The panel is hidden in
// normal play; a tester opens it by holding four fingers on the screen or the menu key for
// more than two seconds, or at once with Control+Slash. It shows the buffer and buttons for
// the library's reports, device facts, wiping stored data (each wipe asks first), and, once
// allowed, cheats. While it shows, it alone gets the pointer: no tap on it reaches the game.
// The gestures are on in the developers' build and off in the player's: the build setting
// WOOL_DEV_PANEL decides (kGesturesInThisBuild); Show() still opens the panel from code.
//
// The buffer and the panel live on the persistent object "DevPanelRuntime" (DevPanelComponent).
// Outside play mode (tool code) a line goes to the engine console instead, unnumbered.
#pragma once

#include <string>
#include <string_view>

#include "lib/diagnostics/log/DevLog.h"
#include "lib/platform/objects/RuntimeObject.h"

#ifndef WOOL_DEV_PANEL
#error "the build says whether the developer panel's gestures are on (WOOL_DEV_PANEL 0 or 1)"
#endif

namespace engine {
class GameObject;
}

namespace lib {

class DevPanelComponent;

class DevPanel {
public:
    static constexpr std::string_view EVENT_WIPE_PREFS = "devpanel_wipe_prefs";
    // The same event type as EVENT_WIPE_PREFS: both wipe buttons send it.
    static constexpr std::string_view EVENT_WIPE_PERSISTENT_DATA = EVENT_WIPE_PREFS;
    static constexpr std::string_view RUNTIME_NAME = "DevPanelRuntime";

    // Whether this build opens the panel by its gestures: the three flags below start so.
    static constexpr bool kGesturesInThisBuild = WOOL_DEV_PANEL;

    static inline bool allowCheats = false;  // shows the "Cheats..." page
    static inline bool showOnHoldingFourFingers = kGesturesInThisBuild;
    static inline bool showOnHoldingSettingsButton = kGesturesInThisBuild;
    static inline bool showOnControlSlash = kGesturesInThisBuild;
    static inline bool initialised = false;

    // One line from any number of values, joined with ", " (an absent value reads "null").
    template <class... Values>
    static void Log(const Values&... msg) {
        DevLog::Log(msg...);
    }
    // One numbered line holding the message unchanged.
    static void AddStringToLog(std::string_view message);
    // The panel's width as a fraction of the screen's, clamped to 0.1 .. 1.
    static void SetWidthFraction(float fraction);
    // Makes the panel visible; the gesture state stays as it is.
    static void Show();
    // Deletes every file and folder in the application's persistent data folder.
    static void DeleteAllSaveFiles();

    static void Init();
    static void DevPanelOnSceneChanged();

    static engine::GameObject* runtime();
    static DevPanelComponent* component();

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static void EnsureInit();

    static RuntimeObject<DevPanelComponent> runtime_;
};

}  // namespace lib
