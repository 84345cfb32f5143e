/*
 * Turns tightly packed RGB rows, top first, into the engine's bottom-up RGBA image.
 */
#include "engine/camera/CameraSource.h"

namespace engine {

Image CameraSource::FromTopFirstRgb(std::span<const std::uint8_t> rgb, int width, int height) {
    Image image(width, height, PixelFormat::RGBA32);
    // A short buffer gives the image as constructed, so nothing is read past its end.
    if (rgb.size() < static_cast<std::size_t>(width) * height * 3) return image;
    for (int y = 0; y < height; ++y) {
        // For height 480, row 0 comes from source row 479.
        const std::uint8_t* from = rgb.data() + static_cast<std::size_t>(height - 1 - y) * width * 3;
        std::uint8_t* to = image.Row(y);
        for (int x = 0; x < width; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    return image;
}

}  // namespace engine
