// A picture the renderer can draw: 32-bit RGBA or 24-bit RGB pixels kept in memory, read and
// written in one piece, and sent to the renderer on Apply (the upload itself waits until the
// texture is first drawn, so textures cost no OpenGL until something renders). Pixel (0, 0)
// is the bottom-left corner; row y starts at index y * width.
// Also: copying the screen (or the active render texture) into the texture, encoding to
// PNG and JPEG, and decoding PNG or JPEG bytes into it. Loaded as a resource from .png, .jpg
// and .jpeg files; a PNG file's size is read from its header as it loads and its pixels are
// decoded when first needed (drawn, read or written), so that a scene's pictures cost nothing
// until one is shown. Textures wrap by clamping: coordinates outside 0..1 take the edge pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/GpuTexture.h"

namespace engine {

class Texture {
public:
    // A texture of that size, every pixel transparent black (opaque black for RGB24).
    Texture(int width, int height, PixelFormat format = PixelFormat::RGBA32);
    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    std::string name;

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    PixelFormat format() const { return image_.format; }
    const Image& image() const { return Pixels(); }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);

    // All pixels, row by row from the bottom; RGB24 reads alpha as 1.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Replaces all pixels; a list of the wrong length changes nothing (one console line).
    void SetPixels(std::span<const Color> pixels);
    void SetPixels32(std::span<const Color32> pixels);
    Color32 GetPixel32(int x, int y) const;   // clamped to the edges
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color);  // outside the texture: nothing
    // Sends the pixels to the renderer (before the next draw that uses them).
    void Apply();

    // Changes the size and format; the pixels become transparent black.
    void Reinitialize(int width, int height, PixelFormat format);
    void Reinitialize(int width, int height) { Reinitialize(width, height, format()); }

    // Copies the pixels of `source` (in pixels of the screen, or of the active render
    // texture, origin bottom left) to this texture with its corner at (destX, destY). Parts
    // outside either are skipped. Call Apply to draw the result. False when nothing renders.
    bool ReadPixels(Rect source, int destX, int destY);

    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
    // Replaces size, format and pixels with a decoded PNG or JPEG picture (JPEG gives RGB24,
    // PNG RGBA32) and applies. Bad bytes: false, one console line, the texture unchanged.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // As LoadImage, but a PNG picture's pixels are decoded when first needed: only its header
    // is read now (a body that then fails to decode gives a transparent picture of that size,
    // with one console line). Other kinds are decoded at once. With `error`, the reason for a
    // false goes there instead of the console.
    bool LoadImageLater(std::vector<std::uint8_t> bytes, std::string* error = nullptr);

    // The renderer's copy, refreshed when applied since; null when nothing renders.
    GpuTexture* UploadedCopy();
    // Counts the changes sent to the renderer (Apply, a new size or picture, a new filter),
    // so that what is worked out from the pixels can tell when to work it out again.
    std::uint64_t version() const { return version_; }

private:
    void MarkChanged();
    // New pixels (or a size whose pixels wait in `encoded_`): the renderer's copy is made afresh.
    void Replace(Image image);
    // The pixels, the picture decoded first if it waits to be.
    const Image& Pixels() const {
        DecodeWaiting();
        return image_;
    }
    Image& Pixels() {
        DecodeWaiting();
        return image_;
    }
    void DecodeWaiting() const;

    // Sized from the header, without pixels, while `encoded_` holds the picture to decode.
    mutable Image image_;
    mutable std::vector<std::uint8_t> encoded_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::unique_ptr<GpuTexture> gpu_;
    bool uploadPending_ = true;
    std::uint64_t version_ = 0;
};

}  // namespace engine
