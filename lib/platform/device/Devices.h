// What the library knows of the device from its model text: the Apple handset family, GPS,
// a gyroscope worth trusting, a rear camera, and the camera resolution to ask for. The model
// is the engine's device-model text in lower case; the tables behind it are DeviceModels'.
// In the editor GPS and the camera feed follow the engine's own defaults.
#pragma once

#include <memory>
#include <string>

#include "engine/camera/WebCamTexture.h"

namespace lib {

class Devices {
public:
    static constexpr int cameraFramesPerSecond = 30;
    // Asked of a model missing from the camera table.
    static constexpr int unknownCameraWidth = 640;   // pixels
    static constexpr int unknownCameraHeight = 480;  // pixels

    static inline bool initialised = false;

    // Classifies the model once.
    static void Init();
    static bool isIphone();
    static bool isIpad();
    static bool isIpod();

    static bool HasGPS();
    static bool HasReliableGyro();
    // Whether any camera the engine lists faces away from the user.
    static bool HasBackCamera();
    // A feed (not yet playing) for the named camera, at the resolution known for this model.
    static std::unique_ptr<engine::WebCamTexture> GetWebcamTexture(const std::string& device);

    // Back to the first state, for a fresh engine.
    static void Reset();

private:
    static std::string LowerModel();

    static inline bool _isIphone = false;
    static inline bool _isIpad = false;
    static inline bool _isIpod = false;
};

}  // namespace lib
