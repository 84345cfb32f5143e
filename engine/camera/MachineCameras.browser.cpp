#include "engine/camera/MachineCameras.h"

#include "engine/camera/BrowserCamera.h"

namespace engine {

// Listed even before the user allowed it: the browser asks when the camera is wanted.
std::vector<std::string> MachineCameras::Names() { return {BrowserCamera::kDeviceName}; }

std::unique_ptr<CameraSource> MachineCameras::Open(const std::string& name, int width, int height, int /*fps*/) {
    if (!name.empty() && name != BrowserCamera::kDeviceName) return nullptr;
    return std::make_unique<BrowserCamera>(width, height);
}

}  // namespace engine
