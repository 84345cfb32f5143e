// Pixels in memory, as the image codecs read and write them: 8 bits a channel, RGBA or RGB,
// rows from the bottom of the picture up (the engine's origin is the bottom-left corner,
// for textures and screen captures alike). Files keep their rows top first; the codecs turn
// them over on the way in and out.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class PixelFormat { RGBA32, RGB24 };

constexpr int BytesPerPixel(PixelFormat format) { return format == PixelFormat::RGBA32 ? 4 : 3; }

// The largest picture decoded, judged from the file's header before any pixel is read: a
// few bytes may declare any size. Far above the game's own pictures (at most 1080x1920) and
// a phone camera's photo (up to about 8000x6000).
constexpr int MaxPictureSide = 16384;                 // pixels, either way
constexpr std::int64_t MaxPicturePixels = 50000000;   // width * height (200 MB as RGBA)

constexpr bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

// What a picture's header tells before its pixels are read.
struct PictureSize {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA32;
};

struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA32;
    std::vector<std::uint8_t> pixels;  // width * height * BytesPerPixel(format), bottom row first

    Image() = default;
    Image(int w, int h, PixelFormat f)
        : width(w), height(h), format(f), pixels(static_cast<std::size_t>(w) * h * BytesPerPixel(f), 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    int rowBytes() const { return width * BytesPerPixel(format); }
    const std::uint8_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * rowBytes(); }
    std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * rowBytes(); }
};

}  // namespace engine
