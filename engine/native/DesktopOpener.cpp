/*
 * Picks the program that opens a target and starts it through ChildProcesses. Program() works out
 * the choice afresh at each call, so changes to the override or the environment take effect at
 * once. Open() passes the child's exit status on as success or failure.
 */
#include "engine/native/DesktopOpener.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/core/ServiceResets.h"
#include "engine/native/ChildProcesses.h"

namespace engine {
namespace {

constexpr const char* kDefaultOpener = "xdg-open";

// Held inside a function so that it is constructed on first use, whatever the initialisation order
// of other source files.
std::string& ChosenProgram() {
    static std::string program;
    return program;
}

const ServiceResetRegistrar resetRegistrar("DesktopOpener", &DesktopOpener::Reset);

// An unset variable and an empty one look the same to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool OnPath(const std::string& program) {
    std::istringstream folders(Environment("PATH"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        // With PATH "/usr/bin:/bin" this tries "/usr/bin/xdg-open", then "/bin/xdg-open". Empty
        // entries are skipped.
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool HasDisplay() { return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty(); }

}  // namespace

void DesktopOpener::SetProgram(std::string program) { ChosenProgram() = std::move(program); }
void DesktopOpener::Reset() { ChosenProgram().clear(); }

std::string DesktopOpener::Program() {
    if (!ChosenProgram().empty()) return ChosenProgram();
    if (const std::string fromEnvironment = Environment("WOOL_OPENER"); !fromEnvironment.empty()) {
        // Returned without a PATH or display check; a name that can't be started makes Launch()
        // fail later.
        return fromEnvironment;
    }
    return HasDisplay() && OnPath(kDefaultOpener) ? kDefaultOpener : "";
}

bool DesktopOpener::Open(const std::string& target, std::function<void(bool)> done) {
    const std::string program = Program();
    ChildProcesses* children = ChildProcesses::Current();
    if (program.empty() || !children) {
        Console::LogWarning("DesktopOpener: no program to open " + target + " with");
        return false;
    }
    // When this returns false, done is never called, so the caller must handle that case from the
    // return value.
    return children->Launch({program, target}, [done = std::move(done)](int exitStatus) {
        if (done) done(exitStatus == 0);
    });
}

}  // namespace engine
