/*
 * Loads the picture in Start and holds it until one TakeFrame call carries it off; later calls
 * find nothing until Start runs again.
 */
#include "engine/camera/PictureCamera.h"

#include <algorithm>

#include "engine/image/ImageFile.h"

namespace engine {
namespace {

Image WithAlpha(const Image& rgb) {
    Image rgba(rgb.width, rgb.height, PixelFormat::RGBA32);
    const std::size_t count = static_cast<std::size_t>(rgb.width) * rgb.height;
    for (std::size_t i = 0; i < count; ++i) {
        // Three bytes become four: pixel 2 moves from byte 6 to byte 8.
        std::copy_n(&rgb.pixels[i * 3], 3, &rgba.pixels[i * 4]);
        rgba.pixels[i * 4 + 3] = 255;
    }
    return rgba;
}

}  // namespace

bool PictureCamera::Start(std::string& error) {
    std::string reason;
    std::optional<Image> picture = ImageFile::Load(path_, &reason);
    if (!picture) {
        error = "cannot show " + path_ + ": " + reason;
        return false;
    }
    pending_ = picture->format == PixelFormat::RGBA32 ? std::move(*picture) : WithAlpha(*picture);
    return true;
}

std::optional<Image> PictureCamera::TakeFrame() {
    std::optional<Image> frame = std::move(pending_);
    // A moved-from optional still counts as filled, so without this the next call would return a
    // hollow frame.
    pending_.reset();
    return frame;
}

}  // namespace engine
