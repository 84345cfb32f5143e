#include "engine/render/GpuTexture.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
std::uint64_t lastContent = 0;
bool keepPictures = false;

// An image's pixels as a picture: rows in the same order, RGB gaining opaque alpha.
void CopyInto(const Image& image, SoftPicture& picture) {
    const int bpp = BytesPerPixel(image.format);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* in = image.Row(y);
        std::uint32_t* out = picture.Row(y);
        for (int x = 0; x < image.width; ++x, in += bpp) {
            const std::uint32_t alpha = bpp == 4 ? in[3] : 255u;
            out[x] = in[0] | (static_cast<std::uint32_t>(in[1]) << 8) | (static_cast<std::uint32_t>(in[2]) << 16) |
                     (alpha << 24);
        }
    }
}

Uint32 SdlFormat(PixelFormat format) {
    return format == PixelFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
}
}  // namespace

GpuTexture* GpuTexture::Create(int width, int height, PixelFormat format, bool renderTarget) {
    Display* display = Display::Current();
    if (!display || width <= 0 || height <= 0) return nullptr;
    // Render targets are always RGBA: the GL driver cannot draw into a 24-bit texture.
    const PixelFormat stored = renderTarget ? PixelFormat::RGBA32 : format;
    SDL_Texture* texture = SDL_CreateTexture(display->renderer(), SdlFormat(stored),
                                             renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                             width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto* made = new GpuTexture(texture, width, height, stored, renderTarget);
    made->content_ = ++lastContent;
    if (keepPictures) {
        made->picture_.Resize(width, height);
        if (renderTarget) std::fill(made->picture_.pixels.begin(), made->picture_.pixels.end(), 0xFF000000u);
    }
    return made;
}

GpuTexture::~GpuTexture() {
    if (!Display::Current()) return;
    if (RenderDevice* device = RenderDevice::Current()) device->DrawRecorded();
    SDL_DestroyTexture(texture_);
}

void GpuTexture::KeepPictures(bool keep) { keepPictures = keep; }

void GpuTexture::Changing() {
    if (RenderDevice* device = RenderDevice::Current()) device->DrawRecorded();
    content_ = ++lastContent;
}

void GpuTexture::Upload(const Image& image) {
    if (image.width != width_ || image.height != height_ || image.format != format_) return;
    // Row 0 of the image (its bottom) becomes the texture's first row, so texture coordinate
    // v = 0 is the bottom of the picture, as the engine's coordinates have it.
    Changing();
    SDL_UpdateTexture(texture_, nullptr, image.pixels.data(), image.rowBytes());
    if (!picture_.empty()) CopyInto(image, picture_);
}

void GpuTexture::SetFilter(FilterMode filter) {
    Changing();
    filter_ = filter;
    SDL_SetTextureScaleMode(texture_, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace engine
