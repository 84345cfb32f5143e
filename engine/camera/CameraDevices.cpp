/*
 * Puts the virtual camera and the machine's own cameras behind one list and one way to open them.
 * Both List and Open consider the virtual camera first, so an empty name opens the first device
 * listed. The source returned has not been started.
 */
#include "engine/camera/CameraDevices.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/camera/PictureCamera.h"
#include "engine/camera/MachineCameras.h"
#include "engine/core/Console.h"
#include "engine/device/LaunchOptions.h"

namespace engine {
namespace {

constexpr const char* kDefaultPicture = "camera/friendly-face.png";  // in the runtime folder

bool HasVirtualCamera() { return Application::isHeadless() || !LaunchOptions::Current().cameraPicture.empty(); }

}  // namespace

std::string CameraDevices::VirtualPicture() {
    if (const std::string& chosen = LaunchOptions::Current().cameraPicture; !chosen.empty()) return chosen;
    const std::string runtime = Engine::HasCurrent() ? Engine::Current().application().runtimePath : "";
    // Without an engine the runtime path is empty, which leaves the default picture relative to
    // the working directory.
    return (std::filesystem::path(runtime) / kDefaultPicture).string();
}

std::vector<WebCamDevice> CameraDevices::List() {
    std::vector<WebCamDevice> devices;
    if (HasVirtualCamera()) devices.push_back({kVirtualCameraName, true});
    if (!Application::isHeadless()) {
        for (const std::string& name : MachineCameras::Names()) devices.push_back({name, true});
    }
    return devices;
}

std::unique_ptr<CameraSource> CameraDevices::Open(const std::string& name, int width, int height, int fps) {
    // With a virtual camera present, an empty name never reaches the webcams.
    if (HasVirtualCamera() && (name.empty() || name == kVirtualCameraName)) {
        return std::make_unique<PictureCamera>(VirtualPicture());
    }
    // A headless run does not touch the machine's cameras, so any other name ends in the warning
    // and nullptr.
    if (!Application::isHeadless()) {
        if (auto camera = MachineCameras::Open(name, width, height, fps)) return camera;
    }
    Console::LogWarning(name.empty() ? std::string("WebCamTexture: this machine has no camera")
                                     : "WebCamTexture: no camera named '" + name + "'");
    return nullptr;
}

}  // namespace engine
