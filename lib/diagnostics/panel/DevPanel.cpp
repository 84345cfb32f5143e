/*
 * Static front of the developer panel: its calls start the service on first use, then act on the
 * driver component that the runtime object supplies. Log lines reach it through the receiver
 * registered at program start. Init attaches the panel and listens for scene changes, which attach
 * it again.
 */
#include "lib/diagnostics/panel/DevPanel.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "lib/events/Events.h"

namespace lib {

RuntimeObject<DevPanelComponent> DevPanel::runtime_{DevPanel::RUNTIME_NAME};

namespace {
const engine::ServiceResetRegistrar resetDevPanel("DevPanel", &DevPanel::Reset);

constexpr float kMinimumWidthFraction = 0.1f;
constexpr float kMaximumWidthFraction = 1.0f;

// Lines logged while the game plays come here to be numbered and kept.
const bool receivesTheLog = (DevLog::SetReceiver(&DevPanel::AddStringToLog), true);
}  // namespace

void DevPanel::AddStringToLog(std::string_view message) {
    EnsureInit();
    // Without a driver the line is not kept here; DevLog::Write still sends it to the console.
    if (DevPanelComponent* panel = runtime_.driver()) panel->AppendLine(message);
}

void DevPanel::SetWidthFraction(float fraction) {
    EnsureInit();
    if (DevPanelComponent* panel = runtime_.driver()) {
        // Kept within a tenth and the whole of the width: 0.05 becomes 0.1, and 2 becomes 1.
        panel->widthPercent = std::clamp(fraction, kMinimumWidthFraction, kMaximumWidthFraction);
    }
}

void DevPanel::Show() {
    EnsureInit();
    if (DevPanelComponent* panel = runtime_.driver()) panel->visible = true;
}

void DevPanel::DeleteAllSaveFiles() {
    EnsureInit();
    namespace fs = std::filesystem;
    Log("Removing all save-game files:");
    const fs::path folder = engine::Application::persistentDataPath();
    std::error_code error;
    // Entries are gathered before anything is deleted, since whether a directory iterator notices
    // changes made during the walk is unspecified.
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        (entry.is_directory(error) ? folders : files).push_back(entry.path());
    }
    for (const fs::path& file : files) {
        Log("    " + file.string());
        // The error_code form does not throw on a failed removal, so the loop goes on to the next
        // file.
        fs::remove(file, error);
    }
    for (const fs::path& subfolder : folders) {
        Log("    " + subfolder.string());
        fs::remove_all(subfolder, error);
    }
}

void DevPanel::EnsureInit() { StartOnce(initialised, &Init); }

void DevPanel::Init() {
    initialised = true;
    // Only ever turns cheats on; outside the editor the flag keeps the value it had.
    if (engine::Application::isEditor()) allowCheats = true;
    Events::Listen(Events::EVENT_SCENE_CHANGED, Callback<>::Of(&DevPanel::DevPanelOnSceneChanged, "DevPanelOnSceneChanged"),
                   false);
    // Attaches the panel now rather than at the next scene change, and before the driver is asked
    // for below.
    DevPanelOnSceneChanged();
    if (DevPanelComponent* panel = runtime_.driver()) panel->Init();
}

void DevPanel::DevPanelOnSceneChanged() {
    EnsureInit();  // called first, it starts the service (Init sets the flag before calling it)
    runtime_.Attach();
}

engine::GameObject* DevPanel::runtime() {
    EnsureInit();
    return runtime_.object();
}

DevPanelComponent* DevPanel::component() {
    EnsureInit();
    return runtime_.driver();
}

void DevPanel::Reset() {
    // The log receiver stays registered, so a line logged in play mode after this starts the
    // service again through AddStringToLog.
    initialised = false;
    allowCheats = false;
    showOnHoldingFourFingers = kGesturesInThisBuild;
    showOnHoldingSettingsButton = kGesturesInThisBuild;
    showOnControlSlash = kGesturesInThisBuild;
    runtime_.Reset();
}

}  // namespace lib
