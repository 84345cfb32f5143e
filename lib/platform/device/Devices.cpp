/*
 * Combines the engine's device information with the model tables. The family flags are worked out
 * once by Init and kept in static members until Reset, while the GPS, gyroscope and camera answers
 * are worked out anew on each call. Every public query calls Init itself, so callers need no
 * set-up step.
 */
#include "lib/platform/device/Devices.h"

#include <algorithm>
#include <cctype>

#include "engine/application/Application.h"
#include "engine/core/ServiceResets.h"
#include "engine/device/SystemInfo.h"
#include "lib/diagnostics/log/DevLog.h"
#include "lib/platform/device/DeviceModels.h"

namespace lib {

namespace {
// Registers Reset with the engine during static initialisation, so no code here has to call it.
const engine::ServiceResetRegistrar resetDevices("Devices", &Devices::Reset);
}  // namespace

// Invariant lower case: only ASCII letters change, whatever the locale.
std::string Devices::LowerModel() {
    std::string model = engine::SystemInfo::deviceModel();
    std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return model;
}

void Devices::Init() {
    if (initialised) return;
    initialised = true;
    const std::string model = LowerModel();
    // The three prefixes exclude one another, so at most one flag is set; any other model leaves
    // all three false.
    _isIphone = model.starts_with("iphone");
    _isIpad = model.starts_with("ipad");
    _isIpod = model.starts_with("ipod");
}

bool Devices::isIphone() {
    Init();
    return _isIphone;
}

bool Devices::isIpad() {
    Init();
    return _isIpad;
}

bool Devices::isIpod() {
    Init();
    return _isIpod;
}

bool Devices::HasGPS() {
    Init();
    if (engine::Application::isEditor()) return engine::SystemInfo::supportsLocationService();
    return !DeviceModels::LacksGPS(LowerModel());
}

bool Devices::HasReliableGyro() {
    Init();
    // The table overrules the engine: a listed handset gets false even when a gyroscope is
    // reported as supported.
    if (DeviceModels::HasUnreliableGyro(LowerModel())) return false;
    return engine::SystemInfo::supportsGyroscope();
}

bool Devices::HasBackCamera() {
    Init();
    // With no cameras listed, any_of over the empty range gives false.
    const auto cameras = engine::WebCamTexture::devices();
    return std::any_of(cameras.begin(), cameras.end(),
                       [](const engine::WebCamDevice& camera) { return !camera.isFrontFacing; });
}

std::unique_ptr<engine::WebCamTexture> Devices::GetWebcamTexture(const std::string& device) {
    Init();
    if (engine::Application::isEditor()) return std::make_unique<engine::WebCamTexture>(device);
    const std::string model = LowerModel();
    // Starts from the fallback size, so an unknown model is logged but still gets a feed, at 640 x
    // 480.
    CameraSize size{unknownCameraWidth, unknownCameraHeight};
    if (const auto known = DeviceModels::CameraSizeFor(model)) {
        size = *known;
    } else {
        DevLog::Log("Devices.GetWebcamTexture: Unknown device '" + model + "'");
    }
    return std::make_unique<engine::WebCamTexture>(device, size.width, size.height, cameraFramesPerSecond);
}

void Devices::Reset() {
    // Clearing this flag is what makes the next query read the model again; clearing the family
    // flags alone would leave them false.
    initialised = false;
    _isIphone = false;
    _isIpad = false;
    _isIpod = false;
}

}  // namespace lib
