#include "engine/web/Network.h"

#include <emscripten.h>

namespace engine {

namespace {

EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });

}  // namespace

// The browser knows whether it is online, not how: it counts as a local area network.
NetworkReachability Network::FromInterfaces() {
    return BrowserOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
