// Where a camera feed's frames come from: a webcam (V4l2Camera) or a still picture
// (PictureCamera). Sources may work on a thread of their own; the feed takes their newest
// frame on the main thread, once per frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/image/Image.h"

namespace engine {

class CameraSource {
public:
    virtual ~CameraSource() = default;
    // Begins delivering frames; false, with the reason in `error`, when it cannot.
    virtual bool Start(std::string& error) = 0;
    virtual void Stop() = 0;
    // The newest RGBA frame since the last call (rows from the bottom up), if there is one.
    virtual std::optional<Image> TakeFrame() = 0;
    // A problem met since the last call (the capture thread cannot log itself); empty if none.
    virtual std::string TakeError() { return {}; }

    // RGB24 pixels with rows top first (as files and webcams give them) as an RGBA image.
    static Image FromTopFirstRgb(std::span<const std::uint8_t> rgb, int width, int height);
};

}  // namespace engine
