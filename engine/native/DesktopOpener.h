// The desktop's handler for files and addresses (xdg-open), started with the target as its
// one argument. Which program: the one set here (tests), else $WOOL_OPENER, else xdg-open
// when it is on PATH and a display is there to show something; otherwise there is none.
#pragma once

#include <functional>
#include <string>

namespace engine {

class DesktopOpener {
public:
    static void SetProgram(std::string program);  // empty: back to the default
    // The opener to use; empty when there is none.
    static std::string Program();
    // Starts the opener on `target`; `done` later gets whether it succeeded (exit status 0).
    // False at once when there is no opener or it cannot start.
    static bool Open(const std::string& target, std::function<void(bool opened)> done = {});
    static void Reset();
};

}  // namespace engine
