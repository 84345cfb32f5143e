/*
 * Keeps a picture in memory and hands the renderer a copy when it is drawn. Pixel reads and writes
 * go through Pixels(), which first decodes a PNG still waiting in encoded_; until then image_
 * holds just the size and format from the header. Edits change memory alone: Apply sets the
 * pending flag and raises the version, and the next UploadedCopy sends the pixels. A new size or
 * picture also drops the renderer's copy, so that a fitting one is made.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/image/ImageFile.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// All channels zero: transparent black, or opaque black for RGB24 (which has no alpha).
Image Blank(int width, int height, PixelFormat format) { return Image(std::max(width, 0), std::max(height, 0), format); }

// A file that will not decode loads as nothing; the resource cache says so in one line.
std::shared_ptr<Texture> LoadTextureFile(const std::string& file) {
    std::string error;
    auto bytes = ImageFile::ReadBytes(file, &error);
    auto texture = std::make_shared<Texture>(0, 0);
    // Passing &error keeps LoadImageLater from logging the failure itself. A PNG gets through here
    // on its header alone, so a damaged body shows up later, in DecodeWaiting.
    if (!bytes || !texture->LoadImageLater(std::move(*bytes), &error)) return nullptr;
    const auto slash = file.find_last_of('/');
    const auto stem = file.substr(slash == std::string::npos ? 0 : slash + 1);
    // Cuts at the last dot: "ui/cat.big.png" is named "cat.big".
    texture->name = stem.substr(0, stem.find_last_of('.'));
    return texture;
}

// Constructing this object during static initialisation is what registers the loader.
const ResourceLoaderRegistrar<Texture> textureLoader("Texture", {".png", ".jpg", ".jpeg"}, LoadTextureFile);

}  // namespace

Texture::Texture(int width, int height, PixelFormat format) : image_(Blank(width, height, format)) {}

Texture::Texture(Image image) : image_(std::move(image)) {}

Texture::~Texture() = default;

// The filter reaches the renderer's copy together with an upload, so a new mode has to mark the
// texture changed even though no pixel differs.
void Texture::SetFilterMode(FilterMode mode) {
    filterMode_ = mode;
    MarkChanged();
}

std::vector<Color32> Texture::GetPixels32() const {
    std::vector<Color32> out(static_cast<std::size_t>(width()) * height());
    const int bpp = BytesPerPixel(format());
    const std::uint8_t* p = Pixels().pixels.data();
    for (auto& c : out) {
        c = {p[0], p[1], p[2], bpp == 4 ? p[3] : std::uint8_t{255}};
        p += bpp;
    }
    return out;
}

std::vector<Color> Texture::GetPixels() const {
    const auto pixels32 = GetPixels32();
    std::vector<Color> out(pixels32.size());
    std::transform(pixels32.begin(), pixels32.end(), out.begin(), [](Color32 c) { return c.ToColor(); });
    return out;
}

void Texture::SetPixels32(std::span<const Color32> pixels) {
    // Checked before anything is written: a 4 x 2 texture takes exactly 8 pixels, and the loop
    // below relies on that to stay inside the buffer.
    if (pixels.size() != static_cast<std::size_t>(width()) * height()) {
        Console::LogError("Texture.SetPixels: " + std::to_string(pixels.size()) + " pixels given for a " +
                          std::to_string(width()) + " x " + std::to_string(height()) + " texture");
        return;
    }
    const int bpp = BytesPerPixel(format());
    std::uint8_t* p = Pixels().pixels.data();
    for (const Color32& c : pixels) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        // RGB24 has no fourth byte, so the alpha given is dropped.
        if (bpp == 4) p[3] = c.a;
        p += bpp;
    }
}

void Texture::SetPixels(std::span<const Color> pixels) {
    std::vector<Color32> converted(pixels.size());
    std::transform(pixels.begin(), pixels.end(), converted.begin(), [](Color c) { return Color32::From(c); });
    SetPixels32(converted);
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (image_.empty()) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    const std::uint8_t* p = Pixels().Row(y) + x * BytesPerPixel(format());
    return {p[0], p[1], p[2], format() == PixelFormat::RGBA32 ? p[3] : std::uint8_t{255}};
}

// Writes memory only, so that many pixels can be set for one upload; Apply must follow for the
// change to be drawn.
void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    const Color32 c = Color32::From(color);
    std::uint8_t* p = Pixels().Row(y) + x * BytesPerPixel(format());
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (format() == PixelFormat::RGBA32) p[3] = c.a;
}

void Texture::Apply() { MarkChanged(); }

void Texture::MarkChanged() {
    uploadPending_ = true;
    ++version_;
}

void Texture::Reinitialize(int width, int height, PixelFormat format) {
    // A PNG still waiting must go first, or the next Pixels() call would decode it over the blank
    // image.
    encoded_.clear();
    image_ = Blank(width, height, format);
    gpu_.reset();
    MarkChanged();
}

bool Texture::ReadPixels(Rect source, int destX, int destY) {
    RenderDevice* device = RenderDevice::Acquire();
    // With no device the call ends before Pixels(), so a waiting picture stays undecoded.
    if (!device) return false;
    return device->ReadPixels(source, Pixels(), destX, destY);
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const { return PngCodec::Encode(Pixels()); }

std::vector<std::uint8_t> Texture::EncodeToJPG(int quality) const { return JpegCodec::Encode(Pixels(), quality); }

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    // Decodes into a separate image, so a failure leaves the current pixels, size and renderer
    // copy alone.
    auto decoded = ImageFile::Decode(bytes, &error);
    if (!decoded) {
        Console::LogError("Texture.LoadImage: cannot decode the picture: " + error);
        return false;
    }
    Replace(std::move(*decoded));
    return true;
}

bool Texture::LoadImageLater(std::vector<std::uint8_t> bytes, std::string* error) {
    std::string reason;
    // Anything but a PNG is decoded at once; a PNG has just its header read. Either way a failure
    // leaves its reason in `reason` and falls through to the report at the end.
    if (!PngCodec::IsPng(bytes)) {
        if (auto decoded = ImageFile::Decode(bytes, &reason)) {
            Replace(std::move(*decoded));
            return true;
        }
    } else if (const std::optional<PictureSize> size = PngCodec::ReadHeader(bytes, &reason)) {
        Image sized;
        sized.width = size->width, sized.height = size->height, sized.format = size->format;
        Replace(std::move(sized));
        // Must come after Replace, which empties encoded_.
        encoded_ = std::move(bytes);
        return true;
    }
    if (error) {
        *error = reason;
    } else {
        Console::LogError("Texture.LoadImage: cannot decode the picture: " + reason);
    }
    return false;
}

void Texture::Replace(Image image) {
    encoded_.clear();
    image_ = std::move(image);
    gpu_.reset();
    MarkChanged();
}

// Const because reads trigger it too; image_ and encoded_ are mutable for this. The version stays
// as it is, since the picture was already counted when Replace took it.
void Texture::DecodeWaiting() const {
    if (encoded_.empty()) return;
    std::string error;
    std::optional<Image> decoded = PngCodec::Decode(encoded_, &error);
    // Swapping with an empty vector frees the compressed bytes, which clear() need not do. It
    // happens on failure too, so a bad picture is tried and logged once.
    std::vector<std::uint8_t>().swap(encoded_);
    if (decoded) {
        image_ = std::move(*decoded);
    } else {
        // The header read but the rest does not: the picture shows as transparent.
        Console::LogError("Texture " + name + ": cannot decode the picture: " + error);
        image_ = Blank(image_.width, image_.height, image_.format);
    }
}

GpuTexture* Texture::UploadedCopy() {
    if (image_.empty()) return nullptr;
    if (!gpu_) {
        gpu_.reset(GpuTexture::Create(width(), height(), format(), false));
        if (!gpu_) return nullptr;
        // A new copy holds no pixels yet, so it needs an upload even if nothing changed since the
        // last one. If creation failed above, gpu_ stays null and the next call tries again.
        uploadPending_ = true;
    }
    if (uploadPending_) {
        gpu_->Upload(Pixels());
        gpu_->SetFilter(filterMode_);
        uploadPending_ = false;
    }
    return gpu_.get();
}

}  // namespace engine
