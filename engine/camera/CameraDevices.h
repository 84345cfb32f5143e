// The cameras this machine offers, and opening one by name: the virtual camera (a picture)
// and the machine's own (MachineCameras: the V4L2 webcams, or a browser's front camera).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/WebCamTexture.h"

namespace engine {

class CameraDevices {
public:
    static constexpr const char* kVirtualCameraName = "Virtual Camera";

    static std::vector<WebCamDevice> List();
    // A source for the named device; nullptr, with a console line, when there is none.
    static std::unique_ptr<CameraSource> Open(const std::string& name, int width, int height, int fps);
    // The virtual camera's picture: "--camera FILE", else the shipped friendly face.
    static std::string VirtualPicture();
};

}  // namespace engine
