// The cameras of the machine itself, beside the virtual one: on the desktop the V4L2
// webcams, in a browser the page's front camera (getUserMedia).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraSource.h"

namespace engine {

class MachineCameras {
public:
    static std::vector<std::string> Names();
    // A source for the named camera (empty: the first); nullptr when there is none.
    static std::unique_ptr<CameraSource> Open(const std::string& name, int width, int height, int fps);
};

}  // namespace engine
