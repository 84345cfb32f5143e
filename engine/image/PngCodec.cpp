// Encoding: libpng's full interface, so that the compression level and the row filter can be
// chosen; rows are handed over top first by walking the bottom-up buffer backwards, so no
// copy of the picture is made. libpng reports errors by longjmp, so the function that calls
// setjmp holds no object with a destructor of its own.
// Decoding: libpng's simplified interface, which converts any PNG to 8-bit RGBA and can
// write the rows bottom up (a negative row stride).
#include "engine/image/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

namespace engine {

namespace {

constexpr int kCompressionLevel = Z_BEST_SPEED;  // zlib level 1: a capture must not keep the player waiting
constexpr int kRowFilter = PNG_FILTER_SUB;       // one cheap filter; trying all five costs about 3x

struct WriteTarget {
    std::vector<std::uint8_t>* bytes;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
    target->bytes->insert(target->bytes->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Returns false when libpng gave up. `rows` holds one pointer a row, top row first.
bool WritePng(const Image& image, png_bytep* rows, WriteTarget* target) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, target, AppendBytes, NoFlush);
    const int colorType = image.format == PixelFormat::RGBA32 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilter);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngCodec::IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

std::vector<std::uint8_t> PngCodec::Encode(const Image& image) {
    std::vector<std::uint8_t> bytes;
    if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.rowBytes()) * image.height) return bytes;
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.Row(image.height - 1 - y));
    }
    bytes.reserve(static_cast<std::size_t>(image.rowBytes()) * image.height / 2);
    WriteTarget target{&bytes};
    if (!WritePng(image, rows.data(), &target)) bytes.clear();
    return bytes;
}

namespace {

// Reads the header into `header`; false, with the reason in `error` and `header` freed, when
// it does not read or declares a picture above the largest allowed.
bool BeginRead(std::span<const std::uint8_t> bytes, png_image& header, std::string* error) {
    auto fail = [&](std::string reason) {
        png_image_free(&header);
        if (error) *error = std::move(reason);
        return false;
    };
    std::memset(&header, 0, sizeof header);
    header.version = PNG_IMAGE_VERSION;
    if (!PngCodec::IsPng(bytes)) return fail("not a PNG file");
    if (!png_image_begin_read_from_memory(&header, bytes.data(), bytes.size())) return fail(header.message);
    if (!PictureSizeAllowed(header.width, header.height)) return fail("the picture is larger than the largest allowed");
    return true;
}

}  // namespace

std::optional<PictureSize> PngCodec::ReadHeader(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image header;
    if (!BeginRead(bytes, header, error)) return std::nullopt;
    const PictureSize size{static_cast<int>(header.width), static_cast<int>(header.height), PixelFormat::RGBA32};
    png_image_free(&header);
    return size;
}

std::optional<Image> PngCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image header;
    if (!BeginRead(bytes, header, error)) return std::nullopt;
    header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height), PixelFormat::RGBA32);
    // A negative stride makes libpng fill the buffer from its last row up: bottom row first.
    const auto stride = -static_cast<png_int_32>(image.rowBytes());
    if (!png_image_finish_read(&header, nullptr, image.pixels.data(), stride, nullptr)) {
        std::string reason = header.message;
        png_image_free(&header);
        if (error) *error = reason;
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
