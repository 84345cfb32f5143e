// A texture's copy in the renderer (an SDL texture), made and refreshed by the render device.
#pragma once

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

private:
    GpuTexture(SDL_Texture* texture, int width, int height, PixelFormat format)
        : texture_(texture), width_(width), height_(height), format_(format) {}

    SDL_Texture* texture_;
    int width_;
    int height_;
    PixelFormat format_;
};

}  // namespace engine
