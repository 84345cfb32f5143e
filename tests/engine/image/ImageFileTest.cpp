/*
 * Checks the layer that moves pictures between files and memory: writing and reading bytes,
 * choosing a decoder by content, and refusing oversized pictures. Load and Decode give an optional
 * that is empty on failure, with the reason in the caller's error string. Files are written into
 * temporary folders, so the tests share none of them.
 */
#include "engine/image/ImageFile.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/HostilePictures.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"

namespace {

using engine::Image;
using engine::ImageFile;
using engine::PixelFormat;

TEST(ImageFile, HelloWriteAndLoad) {
    wooltest::TempDir dir;
    Image picture(2, 2, PixelFormat::RGBA32);
    // The first four bytes are one RGBA pixel, so index 0 is its red and index 3 its alpha.
    picture.pixels[0] = 255;  // the bottom-left pixel is red
    picture.pixels[3] = 255;
    const std::string path = dir.path() + "/picture.png";
    ASSERT_TRUE(ImageFile::WriteBytes(path, engine::PngCodec::Encode(picture)));
    const auto loaded = ImageFile::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixels, picture.pixels);
}

TEST(ImageFile, TellsKindsApartByTheirBytes) {
    const Image picture(8, 8, PixelFormat::RGB24);
    const auto png = ImageFile::Decode(engine::PngCodec::Encode(picture));
    const auto jpeg = ImageFile::Decode(engine::JpegCodec::Encode(picture));
    ASSERT_TRUE(png);
    ASSERT_TRUE(jpeg);
    // The same RGB24 picture comes back in two formats: the PNG decoder widens to RGBA32, the JPEG
    // decoder stays with three bytes. Code that walks the pixels must therefore look at format
    // first.
    EXPECT_EQ(png->format, PixelFormat::RGBA32);
    EXPECT_EQ(jpeg->format, PixelFormat::RGB24);
    std::string error;
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(ImageFile::Decode(text, &error));
    EXPECT_EQ(error, "neither a PNG nor a JPEG picture");
}

TEST(ImageFile, MissingFilesAndFoldersSayWhy) {
    wooltest::TempDir dir;
    std::string error;
    EXPECT_FALSE(ImageFile::Load(dir.path() + "/absent.png", &error));
    EXPECT_FALSE(error.empty());
    // Cleared so that the reason checked below must come from the failed write and not from the
    // load before it.
    error.clear();
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    EXPECT_FALSE(ImageFile::WriteBytes(dir.path() + "/no/such/folder/x.png", bytes, &error));
    EXPECT_FALSE(error.empty());
}

// Sizes are judged from the header before anything is allocated; pictures up to the
// largest allowed still decode.
TEST(ImageFile, PicturesDeclaringMoreThanTheLargestAllowedAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool decodes;
    };
    // There are two limits. 16385 is one more than the longest side allowed, so 16385x1 fails on
    // its side although it has few pixels. 10000x10000 has sides within that limit and fails on
    // its 100 million pixels.
    const Case cases[] = {
        {"PNG 1000000x1000000", wooltest::PngDeclaring(1000000, 1000000), false},
        {"PNG 16385x1", wooltest::PngDeclaring(engine::MaxPictureSide + 1, 1), false},
        {"PNG 10000x10000", wooltest::PngDeclaring(10000, 10000), false},
        {"JPEG 20000x20000", wooltest::JpegDeclaring(20000, 20000), false},
        {"JPEG 30000x30000", wooltest::JpegDeclaring(30000, 30000), false},
        {"JPEG 16385x8", wooltest::JpegDeclaring(engine::MaxPictureSide + 1, 8), false},
        {"JPEG 8x8", wooltest::JpegDeclaring(8, 8), true},
        {"JPEG 1024x768", wooltest::JpegDeclaring(1024, 768), true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto picture = ImageFile::Decode(c.bytes, &error);
        EXPECT_EQ(picture.has_value(), c.decodes) << c.what << ": " << error;
        if (!c.decodes) {
            // The exact text matters: it shows that the size was the reason, and not the lack of
            // real picture data behind the header.
            EXPECT_EQ(error, "the picture is larger than the largest allowed") << c.what;
        }
    }
}

TEST(ImageFile, AFolderIsNoPicture) {
    wooltest::TempDir dir;
    std::string error;
    // On Linux a folder can be opened for reading like a file and fails just when read, so it gets
    // a message of its own.
    EXPECT_FALSE(ImageFile::Load(dir.path(), &error));
    EXPECT_EQ(error, "a folder, not a file");
}

TEST(ImageFile, WritingReplacesTheFile) {
    wooltest::TempDir dir;
    const std::string path = dir.path() + "/bytes.bin";
    ASSERT_TRUE(ImageFile::WriteBytes(path, std::vector<std::uint8_t>(100, 7)));
    // The second write is shorter on purpose: if the file were not cut, 98 of the old bytes would
    // follow the new two.
    ASSERT_TRUE(ImageFile::WriteBytes(path, std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(*ImageFile::ReadBytes(path), (std::vector<std::uint8_t>{1, 2}));
}

}  // namespace
