// A webcam through Video4Linux2. libv4l2 turns whatever the camera sends (YUYV, MJPEG, ...)
// into RGB24, so one path serves every camera. Frames are read on a thread of the feed's
// own; the newest waits for the main thread, older ones are dropped.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/camera/CameraSource.h"

namespace engine {


class V4l2Camera : public CameraSource {
public:
    V4l2Camera(std::string devicePath, int requestedWidth, int requestedHeight, int requestedFps);
    ~V4l2Camera() override;

    bool Start(std::string& error) override;
    void Stop() override;
    std::optional<Image> TakeFrame() override;
    std::string TakeError() override;

    // The capture devices present: /dev/video0.. that can capture video, with their names.
    static std::vector<std::pair<std::string, std::string>> FindDevices();  // (path, name)

private:
    void Capture();

    std::string path_;
    int requestedWidth_, requestedHeight_, requestedFps_;
    int fd_ = -1;
    int width_ = 0, height_ = 0;
    std::size_t frameBytes_ = 0;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::mutex mutex_;  // guards newest_ and error_
    std::optional<Image> newest_;
    std::string error_;
};

}  // namespace engine
