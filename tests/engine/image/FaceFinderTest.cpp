#include "engine/image/FaceFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/image/ImageFile.h"
#include "engine/render/Texture.h"

namespace wooltest {
namespace {

using engine::Color32;
using engine::FaceFinder;

// A portrait photo (256 x 256, the face's box about 83..171 px across and down from the top
// left): a public-domain astronaut's portrait cut round her head.
std::string Portrait() { return std::string(WOOL_SOURCE_DIR) + "/tests/engine/image/data/astronaut.png"; }

std::vector<Color32> PixelsOf(const engine::Image& image) {
    return engine::Texture(image).GetPixels32();
}

// The picture `times` as large, each pixel a times x times block.
std::vector<Color32> Enlarged(const std::vector<Color32>& pixels, int side, int times) {
    std::vector<Color32> out;
    for (int y = 0; y < side * times; ++y) {
        for (int x = 0; x < side * times; ++x) {
            out.push_back(pixels[static_cast<std::size_t>(y / times) * side + x / times]);
        }
    }
    return out;
}

TEST(FaceFinder, HelloItFindsTheFaceInAPortrait) {
    const auto image = engine::ImageFile::Load(Portrait());
    ASSERT_TRUE(image.has_value());
    const auto face = FaceFinder::Find(PixelsOf(*image), image->width, image->height);
    ASSERT_TRUE(face.has_value());
    // Texture coordinates, v up: her face spans about a third of the picture's middle.
    EXPECT_NEAR(face->center().x, 127.0f / 256.0f, 0.04f);
    EXPECT_NEAR(face->center().y, 1.0f - 127.0f / 256.0f, 0.04f);
    EXPECT_NEAR(face->width, 88.0f / 256.0f, 0.06f);
    EXPECT_NEAR(face->height, face->width, 0.01f) << "the finder's boxes are square";
}

// Larger than the finder's side: it looks at the picture scaled down and still says where,
// in the whole picture's coordinates, the face is.
TEST(FaceFinder, ALargePictureIsSearchedScaledDown) {
    const auto image = engine::ImageFile::Load(Portrait());
    ASSERT_TRUE(image.has_value());
    const int side = image->width;
    const auto small = FaceFinder::Find(PixelsOf(*image), side, side);
    const auto large = FaceFinder::Find(Enlarged(PixelsOf(*image), side, 3), side * 3, side * 3);
    ASSERT_TRUE(small.has_value());
    ASSERT_TRUE(large.has_value());
    EXPECT_NEAR(large->center().x, small->center().x, 0.03f);
    EXPECT_NEAR(large->center().y, small->center().y, 0.03f);
    EXPECT_NEAR(large->width, small->width, 0.05f);
}

struct NoFaceCase {
    const char* name;
    std::vector<Color32> pixels;
    int width, height;
};

// Nothing to find, and pictures that are not pictures: no face, and no crash.
TEST(FaceFinder, FindsNothingWhereThereIsNoFace) {
    std::vector<Color32> stripes;
    for (int i = 0; i < 320 * 240; ++i) stripes.push_back(i % 320 < 160 ? Color32{40, 90, 200, 255} : Color32{250, 250, 250, 255});
    const NoFaceCase cases[] = {
        {"a flat blue picture", std::vector<Color32>(320 * 240, Color32{40, 90, 200, 255}), 320, 240},
        {"two stripes", stripes, 320, 240},
        {"an empty picture", {}, 0, 0},
        {"fewer pixels than the size says", std::vector<Color32>(10), 320, 240},
        {"a picture a few pixels across", std::vector<Color32>(4 * 3, Color32{200, 150, 120, 255}), 4, 3},
    };
    for (const NoFaceCase& c : cases) EXPECT_FALSE(FaceFinder::Find(c.pixels, c.width, c.height).has_value()) << c.name;
}

}  // namespace
}  // namespace wooltest
