// A virtual camera that shows one picture (PNG or JPEG): its first frame is the picture,
// and a still picture never changes after that.
#pragma once

#include "engine/camera/CameraSource.h"

namespace engine {

class PictureCamera : public CameraSource {
public:
    explicit PictureCamera(std::string path) : path_(std::move(path)) {}

    bool Start(std::string& error) override;
    void Stop() override { pending_.reset(); }
    std::optional<Image> TakeFrame() override;

private:
    std::string path_;
    std::optional<Image> pending_;
};

}  // namespace engine
