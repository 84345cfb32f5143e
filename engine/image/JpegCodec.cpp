// libjpeg reports fatal errors through error_exit, which must not return: it longjmps back
// to the setjmp in the function that drives the codec. Those functions hold only plain
// values across the jump; buffers with destructors live in their callers.
// Rows go in and come out top first in the file; the bottom-up buffer is walked backwards.
#include "engine/image/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace engine {

namespace {

// libjpeg is given only the address of `manager`. It must stay the first member, because JumpOut
// casts that address back to the whole trap.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, while the codec's error details are at hand; Decode reads
// it from the trap once DecompressRows has returned false.
void JumpOut(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

void Quiet(j_common_ptr, int) {}  // corrupt-data warnings: the decode goes on

bool CompressRows(const Image& image, int quality, unsigned char** out, unsigned long* outSize, ErrorTrap* trap) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&trap->manager);
    trap->manager.error_exit = JumpOut;
    trap->manager.emit_message = Quiet;
    // setjmp gives 0 on the first pass; a fatal error in a later libjpeg call arrives here a
    // second time with 1.
    if (setjmp(trap->jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // Starting from a null buffer, libjpeg allocates one and grows it as needed; the final address
    // and size are in place after jpeg_finish_compress.
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = BytesPerPixel(image.format);
    // JCS_EXT_RGBA is an extension of libjpeg-turbo that takes four-byte pixels and skips the
    // fourth, which saves making an RGB copy.
    info.in_color_space = image.format == PixelFormat::RGBA32 ? JCS_EXT_RGBA : JCS_RGB;
    // The defaults depend on in_color_space, so that comes first; they also reset the quality, so
    // jpeg_set_quality comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline. In a picture 100 rows high, scanline 0
        // takes row 99 and scanline 99 takes row 0.
        const int y = image.height - 1 - static_cast<int>(info.next_scanline);
        JSAMPROW row = const_cast<JSAMPROW>(image.Row(y));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Reads the header into (width, height); then, once the caller has sized `image`, the rows.
bool DecompressRows(std::span<const std::uint8_t> bytes, Image* image, ErrorTrap* trap) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&trap->manager);
    trap->manager.error_exit = JumpOut;
    trap->manager.emit_message = Quiet;
    if (setjmp(trap->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Tested before the pixel buffer is sized. A header of 10000 x 6000 passes on each side but
    // fails on its 60,000,000 pixels. No jump happens here, so the message and the cleanup are
    // done by hand.
    if (!PictureSizeAllowed(info.image_width, info.image_height)) {
        std::snprintf(trap->message, sizeof trap->message, "the picture is larger than the largest allowed");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Belongs between reading the header, which sets a default, and starting, which acts on it. A
    // grey picture thus also fills three bytes a pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image->width = static_cast<int>(info.output_width);
    image->height = static_cast<int>(info.output_height);
    image->format = PixelFormat::RGB24;
    // libjpeg writes straight into these rows, so they must exist before the loop: 640 x 480 needs
    // 640 * 3 * 480 = 921,600 bytes.
    image->pixels.resize(static_cast<std::size_t>(image->rowBytes()) * image->height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->Row(image->height - 1 - static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool JpegCodec::IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::vector<std::uint8_t> JpegCodec::Encode(const Image& image, int quality) {
    std::vector<std::uint8_t> bytes;
    // A buffer shorter than its declared size would be read past its end.
    if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.rowBytes()) * image.height) return bytes;
    quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    ErrorTrap trap{};
    if (CompressRows(image, quality, &out, &outSize, &trap)) bytes.assign(out, out + outSize);
    // libjpeg allocated the buffer with malloc, so it goes back through free.
    std::free(out);
    return bytes;
}

std::optional<Image> JpegCodec::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (!IsJpeg(bytes)) {
        if (error) *error = "not a JPEG file";
        return std::nullopt;
    }
    Image image;
    ErrorTrap trap{};
    if (!DecompressRows(bytes, &image, &trap)) {
        if (error) *error = trap.message;
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
