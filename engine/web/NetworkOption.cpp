/*
 * A network value in the launch options wins, and the interfaces are asked only without one;
 * option text must match exactly, so "LAN" gives nothing.
 */
#include "engine/web/Network.h"

#include "engine/device/LaunchOptions.h"

namespace engine {

std::optional<NetworkReachability> Network::FromOption(std::string_view value) {
    if (value == "none") return NetworkReachability::NotReachable;
    if (value == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (value == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

NetworkReachability Network::internetReachability() {
    if (const auto fixed = LaunchOptions::Current().network) return *fixed;
    return FromInterfaces();
}

}  // namespace engine
