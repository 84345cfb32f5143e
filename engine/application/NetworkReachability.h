// How the internet can be reached: the answer the program's options can fix
// and the web module otherwise finds out (engine/web/Network.h).
#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

}  // namespace engine
