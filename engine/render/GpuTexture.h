// A texture's copy in the renderer (an SDL texture), made and refreshed by the render device.
// Each texture's pixels carry a serial, new at every change and never shared with another
// texture, so that the device can tell a frame drawn with the same pixels from one that is
// not. A change (or the texture's end) first has the device carry out the drawing already
// recorded with the old pixels.
#pragma once

#include <cstdint>

#include "engine/image/Image.h"

struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };

class GpuTexture {
public:
    // A texture to draw with, or (with `renderTarget`) one to draw into. Null when the
    // display is not open or refuses.
    static GpuTexture* Create(int width, int height, PixelFormat format, bool renderTarget);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void Upload(const Image& image);
    void SetFilter(FilterMode filter);
    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    SDL_Texture* handle() const { return texture_; }
    // The serial of the texture's present pixels and filter.
    std::uint64_t content() const { return content_; }

private:
    GpuTexture(SDL_Texture* texture, int width, int height, PixelFormat format)
        : texture_(texture), width_(width), height_(height), format_(format) {}
    // Before a change: draws what was recorded with the pixels as they are, takes a new serial.
    void Changing();

    SDL_Texture* texture_;
    int width_;
    int height_;
    PixelFormat format_;
    std::uint64_t content_ = 0;
};

}  // namespace engine
