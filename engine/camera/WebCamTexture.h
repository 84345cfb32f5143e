// A live camera feed, and the texture that shows it: the device list (a webcam through
// V4L2, or the virtual camera showing a picture), Play and Stop, and each new frame copied
// into the texture at the start of the frame it arrives in. Until its first frame the feed
// is a 16 x 16 placeholder, so callers can tell a ready camera by its size.
//
// On the desktop frames arrive upright: videoRotationAngle is 0. The virtual camera is
// listed in headless runs and whenever "--camera FILE" names its picture; webcams only when
// there is a display. A missing camera or picture: one console line, the feed stays idle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class CameraSource;
class CameraModule;

struct WebCamDevice {
    std::string name;
    bool isFrontFacing = true;  // a desktop webcam, like the virtual camera, faces the user
};

class WebCamTexture : public Texture {
public:
    static constexpr int kPlaceholderSize = 16;  // pixels, both ways, before the first frame

    // An empty name means the first device listed.
    explicit WebCamTexture(std::string deviceName = {}, int requestedWidth = 640, int requestedHeight = 480,
                           int requestedFPS = 30);
    ~WebCamTexture();

    static std::vector<WebCamDevice> devices();

    const std::string& deviceName() const { return deviceName_; }
    int requestedWidth() const { return requestedWidth_; }
    int requestedHeight() const { return requestedHeight_; }
    int requestedFPS() const { return requestedFPS_; }

    void Play();
    // Stops the camera; the texture keeps the last frame.
    void Stop();
    bool isPlaying() const { return source_ != nullptr; }
    // Degrees clockwise the picture must turn to be upright.
    int videoRotationAngle() const { return 0; }
    // A new frame arrived at the start of this frame.
    bool didUpdateThisFrame() const { return updatedFrame_ == currentFrame_; }

private:
    friend class CameraModule;
    // Takes the source's newest frame into the texture (the camera module, each frame).
    void Poll(long frame);

    std::string deviceName_;
    int requestedWidth_, requestedHeight_, requestedFPS_;
    std::unique_ptr<CameraSource> source_;
    long updatedFrame_ = -1;
    long currentFrame_ = 0;
};

}  // namespace engine
