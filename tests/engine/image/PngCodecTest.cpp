/*
 * Checks PNG encoding and decoding, which must be exact since PNG loses nothing. Gradient() gives
 * neighbouring pixels different values, so a swapped row, column or channel shows up in a
 * comparison. Memory holds the bottom row first and the file the top row first; SDL_image serves
 * as an independent reader to prove it, because two matching mistakes in Encode and Decode would
 * cancel out in a round trip.
 */
#include "engine/image/PngCodec.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::Image;
using engine::PixelFormat;
using engine::PngCodec;

// A picture whose every pixel differs: red counts columns, green rows, blue and alpha fixed.
Image Gradient(int width, int height, PixelFormat format) {
    Image image(width, height, format);
    const int bpp = engine::BytesPerPixel(format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.Row(y) + x * bpp;
            // The cast would wrap past 255 from column 26 on; the pictures here are at most 16
            // wide, which gives 150.
            p[0] = static_cast<std::uint8_t>(x * 10);
            p[1] = static_cast<std::uint8_t>(y * 10);
            p[2] = 200;
            // Alpha grows with the column, 100 to 106 in a picture seven wide, so a decoder that
            // forces it to 255 is caught.
            if (bpp == 4) p[3] = static_cast<std::uint8_t>(100 + x);
        }
    }
    return image;
}

TEST(PngCodec, HelloRoundTrip) {
    const Image original = Gradient(7, 5, PixelFormat::RGBA32);
    const auto bytes = PngCodec::Encode(original);
    ASSERT_TRUE(PngCodec::IsPng(bytes));
    const auto decoded = PngCodec::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->height, 5);
    EXPECT_EQ(decoded->format, PixelFormat::RGBA32);
    EXPECT_EQ(decoded->pixels, original.pixels);
}

TEST(PngCodec, Rgb24DecodesToOpaqueRgba) {
    const Image original = Gradient(4, 3, PixelFormat::RGB24);
    const auto decoded = PngCodec::Decode(PngCodec::Encode(original));
    ASSERT_TRUE(decoded);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t* in = original.Row(y) + x * 3;
            // The source steps three bytes a pixel and the result four, so the colours are
            // compared pixel by pixel and the added alpha must be 255.
            const std::uint8_t* out = decoded->Row(y) + x * 4;
            EXPECT_EQ(std::memcmp(in, out, 3), 0);
            EXPECT_EQ(out[3], 255);
        }
    }
}

// The file keeps its rows top first, as every other reader expects: SDL_image, reading our
// file, finds the image's last (top) row first.
TEST(PngCodec, FileRowsRunFromTheTop) {
    const Image original = Gradient(3, 4, PixelFormat::RGBA32);
    auto bytes = PngCodec::Encode(original);
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_NE(loaded, nullptr);
    // SDL_PIXELFORMAT_RGBA32 means the bytes lie in the order R, G, B, A on either byte order,
    // which the raw comparison below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* firstRow = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(firstRow[1], 30);  // green of row 3, the top
    // 12 bytes are the whole row: three pixels of four bytes.
    EXPECT_EQ(std::memcmp(firstRow, original.Row(3), 12), 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST(PngCodec, BadBytesDecodeToNothingWithAReason) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto truncated = PngCodec::Encode(Gradient(16, 16, PixelFormat::RGBA32));
    // The first half keeps the PNG signature, so this case gets past the check for the kind of
    // file and must fail on the missing data.
    truncated.resize(truncated.size() / 2);
    // The text is nine bytes, longer than the eight-byte PNG signature, so it is refused for what
    // it says and not for being short.
    const Case cases[] = {{"empty", {}}, {"text", {'h', 'e', 'l', 'l', 'o', '!', '!', '!', '!'}}, {"truncated", truncated}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(PngCodec::Decode(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(PngCodec, EmptyImageEncodesToNothing) {
    // A picture without pixels gives no bytes at all, so callers can test the result with empty().
    EXPECT_TRUE(PngCodec::Encode(Image()).empty());
}

}  // namespace
