/*
 * Looks for a display server through environment variables alone, without trying to connect.
 */
#include "engine/platform/DisplayServer.h"

#include <cstdlib>

namespace engine {

bool DisplayServer::Reachable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set but empty counts as absent.
    return (x11 && *x11) || (wayland && *wayland);
}

std::string DisplayServer::Missing() { return "there is no display (DISPLAY and WAYLAND_DISPLAY are not set)"; }

}  // namespace engine
