// Whether the internet can be reached, and how. A desktop counts as on a local area network
// when any interface other than loopback is up with an address; it never uses carrier data.
// The device option `network` fixes the answer (for tests and demos; "--network none|carrier|lan"
// on the program's command line).
#pragma once

#include <optional>
#include <string_view>

#include "engine/application/NetworkReachability.h"

namespace engine {

class Network {
public:
    static NetworkReachability internetReachability();
    // The answer for an option value ("none", "carrier", "lan"); nothing for other text.
    static std::optional<NetworkReachability> FromOption(std::string_view value);
    // What the machine's interfaces say.
    static NetworkReachability FromInterfaces();
};

}  // namespace engine
