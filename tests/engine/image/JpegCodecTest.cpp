/*
 * Checks JPEG encoding and decoding with a two-coloured picture whose colours survive lossy
 * compression within a small tolerance. Images in memory start with the bottom row and JPEG files
 * with the top one, so one test reads the file through SDL_image to confirm the flip, which a
 * round trip through this codec alone could not show.
 */
#include "engine/image/JpegCodec.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Image;
using engine::JpegCodec;
using engine::PixelFormat;

// Bottom half red, top half blue: flat areas JPEG keeps close to exact.
Image RedUnderBlue(int width, int height, PixelFormat format) {
    Image image(width, height, format);
    const int bpp = engine::BytesPerPixel(format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.Row(y) + x * bpp;
            // Row 0 is the bottom. With a height of 32, rows 0 to 15 are red and rows 16 to 31
            // blue.
            const bool top = y >= height / 2;
            p[0] = top ? 0 : 220;
            p[1] = 20;
            p[2] = top ? 230 : 0;
            // An alpha other than 255 makes it plain that the value is dropped and not blended
            // into the colours.
            if (bpp == 4) p[3] = 77;
        }
    }
    return image;
}

// Each channel may be off by the tolerance either way, so a wanted 220 accepts 208 to 232. An
// exact comparison would fail on JPEG's rounding.
bool Near(const std::uint8_t* pixel, int r, int g, int b, int tolerance = 12) {
    return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance && std::abs(pixel[2] - b) <= tolerance;
}

TEST(JpegCodec, HelloRoundTrip) {
    const auto bytes = JpegCodec::Encode(RedUnderBlue(32, 32, PixelFormat::RGB24), 90);
    ASSERT_TRUE(JpegCodec::IsJpeg(bytes));
    const auto decoded = JpegCodec::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 32);
    EXPECT_EQ(decoded->height, 32);
    EXPECT_EQ(decoded->format, PixelFormat::RGB24);
    // Column 4 at three bytes a pixel. Rows 4 and 28 lie well away from the colour change at row
    // 16, where compression blurs most.
    EXPECT_TRUE(Near(decoded->Row(4) + 4 * 3, 220, 20, 0));
    EXPECT_TRUE(Near(decoded->Row(28) + 4 * 3, 0, 20, 230));
}

TEST(JpegCodec, RgbaInputDropsAlpha) {
    const auto decoded = JpegCodec::Decode(JpegCodec::Encode(RedUnderBlue(16, 16, PixelFormat::RGBA32)));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->format, PixelFormat::RGB24);
    EXPECT_TRUE(Near(decoded->Row(2) + 2 * 3, 220, 20, 0));
}

TEST(JpegCodec, FileRowsRunFromTheTop) {
    auto bytes = JpegCodec::Encode(RedUnderBlue(16, 16, PixelFormat::RGB24), 95);
    // SDL reads straight from bytes without copying, so the vector must outlive the load. The
    // final 1 lets SDL_image close the stream.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_NE(loaded, nullptr);
    // The loader picks its own pixel layout; converting to RGB24 makes the first three bytes red,
    // green and blue.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    EXPECT_TRUE(Near(static_cast<const std::uint8_t*>(rgb->pixels), 0, 20, 230));  // the top row is blue
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
}

TEST(JpegCodec, BadBytesDecodeToNothingWithAReason) {
    auto truncated = JpegCodec::Encode(RedUnderBlue(16, 16, PixelFormat::RGB24));
    truncated.resize(40);
    // These fail at different points: no bytes, a JPEG start with nonsense behind it, a real file
    // cut to 40 bytes, and the start of another format.
    const std::vector<std::uint8_t> cases[] = {{}, {0xFF, 0xD8, 0xFF, 0x00, 0x01}, truncated, {'G', 'I', 'F', '8'}};
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(JpegCodec::Decode(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(JpegCodec, QualityChangesTheSize) {
    const Image picture = RedUnderBlue(64, 64, PixelFormat::RGB24);
    EXPECT_LT(JpegCodec::Encode(picture, 10).size(), JpegCodec::Encode(picture, 100).size());
}

}  // namespace
