// A texture's copy in the renderer (an SDL texture), made and refreshed by the render device.
// Each texture's pixels carry a serial, new at every change and never shared with another
// texture, so that the device can tell a frame drawn with the same pixels from one that is
// not. A change (or the texture's end) first has the device carry out the drawing already
// recorded with the old pixels.
// Where the frame is drawn on the processor, every texture also keeps its pixels as a
// picture in memory (RGBA, a render target's cleared to opaque black): KeepPictures turns
// that on for the textures made after it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/image/Image.h"

struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };

// Pixels in memory, four bytes each in the order red, green, blue, alpha; rows top first as a
// target counts them, which for a texture is its row at texture coordinate v = 0 first.
struct SoftPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    void Resize(int newWidth, int newHeight) {
        width = newWidth, height = newHeight;
        pixels.assign(static_cast<std::size_t>(newWidth) * newHeight, 0);
    }
    bool empty() const { return pixels.empty(); }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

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
    FilterMode filter() const { return filter_; }
    SDL_Texture* handle() const { return texture_; }
    // Whether it is drawn into (its pixels then change without a new serial).
    bool renderTarget() const { return renderTarget_; }
    // The pixels in memory (empty unless pictures were kept when the texture was made).
    SoftPicture& picture() { return picture_; }
    const SoftPicture& picture() const { return picture_; }
    static void KeepPictures(bool keep);
    // The serial of the texture's present pixels and filter.
    std::uint64_t content() const { return content_; }

private:
    GpuTexture(SDL_Texture* texture, int width, int height, PixelFormat format, bool renderTarget)
        : texture_(texture), width_(width), height_(height), format_(format), renderTarget_(renderTarget) {}
    // Before a change: draws what was recorded with the pixels as they are, takes a new serial.
    void Changing();

    SDL_Texture* texture_;
    int width_;
    int height_;
    PixelFormat format_;
    bool renderTarget_;
    std::uint64_t content_ = 0;
    FilterMode filter_ = FilterMode::Point;
    SoftPicture picture_;
};

}  // namespace engine
