/*
 * Serves the machine's cameras from V4l2Camera's device list, fetched anew on every call.
 */
#include "engine/camera/MachineCameras.h"

#include "engine/camera/V4l2Camera.h"

namespace engine {

std::vector<std::string> MachineCameras::Names() {
    std::vector<std::string> names;
    for (const auto& [path, name] : V4l2Camera::FindDevices()) names.push_back(name);
    return names;
}

std::unique_ptr<CameraSource> MachineCameras::Open(const std::string& name, int width, int height, int fps) {
    for (const auto& [path, deviceName] : V4l2Camera::FindDevices()) {
        // Of several webcams with the same name, the first found is opened.
        if (name.empty() || name == deviceName) return std::make_unique<V4l2Camera>(path, width, height, fps);
    }
    return nullptr;
}

}  // namespace engine
