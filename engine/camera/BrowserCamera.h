// The browser's front camera: the stream the user allowed (see CameraAccess) plays in a
// hidden video element of the page; each new video frame is drawn, scaled to the requested
// size at most, into a canvas and read back as RGBA (rows from the bottom up). Only the
// browser build has it.
#pragma once

#include "engine/camera/CameraSource.h"

namespace engine {

class BrowserCamera : public CameraSource {
public:
    BrowserCamera(int requestedWidth, int requestedHeight);
    ~BrowserCamera() override;

    bool Start(std::string& error) override;
    void Stop() override;
    std::optional<Image> TakeFrame() override;

    static constexpr const char* kDeviceName = "Front Camera";

private:
    int requestedWidth_, requestedHeight_;
    bool started_ = false;
};

}  // namespace engine
