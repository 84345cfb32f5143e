// The device stand-ins the running engine was made with (EngineOptions::device): the camera
// picture and permission, the device's language and country, the network to report and the
// scripted input. The program reads and checks them on its command line; the camera, native
// and web modules read them here. Without a running engine every option has its default.
#pragma once

#include "engine/application/EngineOptions.h"

namespace engine {

class LaunchOptions {
public:
    static const DeviceOptions& Current();
};

}  // namespace engine
