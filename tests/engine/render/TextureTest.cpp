/*
 * Checks a texture's pixels along three routes: set and read back in memory, encoded to PNG or
 * JPEG and decoded again, and copied from the drawn screen. The plain tests work on a Texture
 * alone, while the resource and capture fixtures build on RenderTest for its file, console and
 * scene helpers. Tests of bad input look at what the texture still holds or whether it loads, and
 * at how often the console spoke of it. Sizes are often unequal in width and height, so that a
 * mix-up of the two would show.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"
#include "engine/resources/Resources.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::PixelFormat;
using engine::Texture;
using namespace wooltest;

TEST(Texture, HelloPixelsInOnePiece) {
    Texture texture(3, 2);
    std::vector<Color32> pixels(6);
    // The reds run 0, 40, 80 up to 200, within a byte, so a red value tells which index it came
    // from.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = {static_cast<std::uint8_t>(i * 40), 0, 0, 255};
    texture.SetPixels32(pixels);
    EXPECT_EQ(texture.GetPixels32(), pixels);
    // Index y * width + x; row 0 is the bottom.
    EXPECT_EQ(texture.GetPixel32(0, 0).r, 0);
    // Index 0 * 3 + 2 = 2 gives 80, and below, 1 * 3 + 0 = 3 gives 120. Stored column by column,
    // (2, 0) would read another red.
    EXPECT_EQ(texture.GetPixel32(2, 0).r, 80);
    EXPECT_EQ(texture.GetPixel32(0, 1).r, 120);
}

TEST(Texture, Rgb24ReadsOpaqueAndDropsAlpha) {
    Texture texture(2, 1, PixelFormat::RGB24);
    // Neither alpha is 1, so the opaque values read back must come from the format. Channels of 0
    // and 1 survive bytes exactly, which allows exact comparison.
    texture.SetPixels(std::vector<Color>{Color(1, 0, 0, 0.2f), Color(0, 0, 1, 0)});
    const auto pixels = texture.GetPixels();
    EXPECT_EQ(pixels[0], Color(1, 0, 0, 1));
    EXPECT_EQ(pixels[1], Color(0, 0, 1, 1));
}

TEST(Texture, AWrongNumberOfPixelsChangesNothing) {
    engine::ConsoleCapture console;
    Texture texture(2, 2);
    texture.SetPixel(1, 1, Color::Red());
    // Three colours for four texels: the call is refused whole, not copied as far as it goes.
    texture.SetPixels(std::vector<Color>(3, Color::Green()));
    EXPECT_EQ(console.Count("Texture.SetPixels"), 1);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::Red());
    // A partial copy would have left green here; a texel never written reads transparent black.
    EXPECT_EQ(texture.GetPixel(0, 0), Color(0, 0, 0, 0));
}

TEST(Texture, EncodesAndLoadsPngAndJpeg) {
    Texture texture(4, 4);
    texture.SetPixel(0, 0, Color::Red());
    texture.SetPixel(3, 3, Color(0, 0, 1, 0.5f));
    Texture fromPng(1, 1);
    ASSERT_TRUE(fromPng.LoadImage(texture.EncodeToPNG()));
    EXPECT_EQ(fromPng.width(), 4);
    // PNG is lossless and keeps alpha, so the half-transparent corner must match too.
    EXPECT_EQ(fromPng.GetPixels32(), texture.GetPixels32());

    Texture fromJpeg(1, 1);
    ASSERT_TRUE(fromJpeg.LoadImage(texture.EncodeToJPG(90)));
    // JPEG is lossy and has no alpha, so the format and size are compared and the pixels are not.
    EXPECT_EQ(fromJpeg.format(), PixelFormat::RGB24);
    EXPECT_EQ(fromJpeg.height(), 4);
}

TEST(Texture, BadBytesLeaveTheTextureAsItWas) {
    engine::ConsoleCapture console;
    Texture texture(2, 3);
    const std::vector<std::uint8_t> junk = {'j', 'u', 'n', 'k'};
    EXPECT_FALSE(texture.LoadImage(junk));
    EXPECT_EQ(console.Count("Texture.LoadImage"), 1);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 3);
}

TEST(Texture, ReinitializeResizesAndClears) {
    Texture texture(2, 2);
    texture.SetPixel(0, 0, Color::White());
    texture.Reinitialize(5, 1, PixelFormat::RGB24);
    EXPECT_EQ(texture.width(), 5);
    EXPECT_EQ(texture.format(), PixelFormat::RGB24);
    // RGB24 stores no alpha, so a cleared texel reads opaque black, not the transparent black of a
    // new RGBA texture.
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Black());
}

class TextureResourceTest : public RenderTest {};

TEST_F(TextureResourceTest, LoadsFromPictureFiles) {
    Texture source(3, 5);
    // The marked texel is in the top row; a picture flipped on its way through the file would show
    // it at (2, 0).
    source.SetPixel(2, 4, Color::Green());
    const auto png = source.EncodeToPNG();
    WriteResource("resources/Art/tile.png", std::string(png.begin(), png.end()));
    // The path leaves out the resources folder and the extension, and the name is its last part.
    auto loaded = engine::Resources::Load<Texture>("Art/tile");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "tile");
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->GetPixel32(2, 4), kGreen);
}

TEST_F(TextureResourceTest, APictureThatWillNotDecodeIsAbsentWithOneLine) {
    WriteResource("resources/Art/broken.png", "\x89PNG but not really");
    console_.Clear();
    EXPECT_FALSE(engine::Resources::Load<Texture>("Art/broken"));
    EXPECT_EQ(console_.Count("broken"), 1);
}

// A file's pixels are decoded when first needed: one whose header reads but whose rest is cut
// off loads with its size, and says so once, as a transparent picture, when first read.
TEST_F(TextureResourceTest, APictureCutShortLoadsWithItsSizeAndShowsNothing) {
    Texture source(64, 48);
    for (int y = 0; y < 48; ++y) {
        // As 7 and 64 share no factor, the 64 reds of a row all differ (x = 10 gives 70 % 64 = 6),
        // which gives the compressed data some length to cut.
        for (int x = 0; x < 64; ++x) source.SetPixel(x, y, Color((x * 7 % 64) / 64.0f, y / 48.0f, 0.5f, 1.0f));
    }
    auto png = source.EncodeToPNG();
    png.resize(png.size() * 3 / 4);  // the header and the start of the pixels
    WriteResource("resources/Art/cut.png", std::string(png.begin(), png.end()));
    console_.Clear();
    auto loaded = engine::Resources::Load<Texture>("Art/cut");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 64);
    EXPECT_EQ(loaded->height(), 48);
    // This check must precede the first pixel read, since that read sets off the decoding.
    EXPECT_EQ(console_.Count("cut"), 0) << "nothing decoded yet";
    EXPECT_EQ(loaded->GetPixel32(3, 2), (Color32{0, 0, 0, 0}));
    // A second read must not decode and report again, so the count below stays at one.
    EXPECT_EQ(loaded->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(console_.Count("cut"), 1);
}

// Captures: rectangles in screen pixels with the origin at the bottom left.
class ScreenCaptureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeCamera("Camera", Color::Blue());
        // Red fills the bottom-left 20 x 20 pixels, green the top-left.
        MakeSprite("BottomLeft", {-2.0f, -4.5f, 0}, 1.0f, Color::Red());
        // One unit is 20 pixels, so this square covers rows 180 to 199 of the 200-pixel-high
        // screen.
        MakeSprite("TopLeft", {-2.0f, 4.5f, 0}, 1.0f, Color::Green());
        // The tests never step themselves; their captures copy what this frame drew.
        Step();
    }
};

TEST_F(ScreenCaptureTest, RectanglesCountFromTheBottomLeft) {
    Texture bottom(10, 10);
    ASSERT_TRUE(bottom.ReadPixels({5, 5, 10, 10}, 0, 0));
    EXPECT_EQ(bottom.GetPixel32(0, 0), kRed);
    EXPECT_EQ(bottom.GetPixel32(9, 9), kRed);
    Texture top(10, 10);
    // Rows 185 to 194 lie inside the green. Counted from the top, they would fall in the red
    // instead.
    ASSERT_TRUE(top.ReadPixels({5, 185, 10, 10}, 0, 0));
    EXPECT_EQ(top.GetPixel32(5, 5), kGreen);
}

TEST_F(ScreenCaptureTest, TheSourceCornerLandsAtTheDestination) {
    Texture shot(30, 30, PixelFormat::RGB24);
    // Pixels 15..24 of the screen: 15..19 red, 20..24 blue, placed from (10, 10).
    ASSERT_TRUE(shot.ReadPixels({15, 15, 10, 10}, 10, 10));
    EXPECT_EQ(shot.GetPixel32(9, 9), kBlack);     // untouched
    EXPECT_EQ(shot.GetPixel32(10, 10), kRed);
    EXPECT_EQ(shot.GetPixel32(14, 14), kRed);
    // Destination x = 15 is screen x = 15 + (15 - 10) = 20, the first column past the red, though
    // its row is still a red one.
    EXPECT_EQ(shot.GetPixel32(15, 10), kBlue);
    EXPECT_EQ(shot.GetPixel32(20, 20), kBlack);   // beyond the 10 x 10 copied
}

TEST_F(ScreenCaptureTest, PartsOutsideTheScreenAreSkipped) {
    Texture shot(20, 20);
    ASSERT_TRUE(shot.ReadPixels({-10, -10, 20, 20}, 0, 0));
    EXPECT_EQ(shot.GetPixel32(0, 0), Color32(0, 0, 0, 0));  // off screen: left as it was
    // Skipping does not shift the rest: destination (10, 10) still holds screen pixel (0, 0).
    EXPECT_EQ(shot.GetPixel32(10, 10), kRed);
    // A partial overlap above counts as success; a rectangle with no pixel on the screen does not.
    EXPECT_FALSE(shot.ReadPixels({500, 500, 10, 10}, 0, 0));
}

}  // namespace
