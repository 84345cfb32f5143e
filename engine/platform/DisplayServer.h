// Whether there is something to show a window on: on the desktop a display server (X11 or
// Wayland, named by the environment); in a browser the page's canvas, always there.
#pragma once

#include <string>

namespace engine {

class DisplayServer {
public:
    static bool Reachable();
    // Why there is none, for the one line a failed start prints.
    static std::string Missing();
};

}  // namespace engine
