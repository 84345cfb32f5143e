#include "engine/native/DesktopOpener.h"

#include <emscripten.h>

#include "engine/core/Console.h"
#include "engine/native/UserFolders.h"

namespace engine {
namespace {

// A new tab for the address, never with a hold on this page; 0 when the browser blocked it.
EM_JS(int, OpenTab, (const char* address), {
    const opened = window.open(UTF8ToString(address), "_blank", "noopener");
    // With "noopener" some browsers give no handle even when the tab opened.
    return opened === null && !navigator.userActivation ? 0 : 1;
});

bool IsAddress(const std::string& target) { return target.starts_with("http://") || target.starts_with("https://"); }

}  // namespace

// In a browser the browser itself opens everything: there is no program to choose.
void DesktopOpener::SetProgram(std::string /*program*/) {}
void DesktopOpener::Reset() {}
std::string DesktopOpener::Program() { return "the browser"; }

bool DesktopOpener::Open(const std::string& target, std::function<void(bool)> done) {
    bool opened = false;
    if (IsAddress(target)) {
        opened = OpenTab(target.c_str()) != 0;
        if (!opened) Console::LogWarning("DesktopOpener: the browser blocked a new tab for " + target);
    } else {
        opened = UserFolders::HandOver(target);  // a file of ours: the user gets it as a download
    }
    if (done) done(opened);
    return opened;
}

}  // namespace engine
