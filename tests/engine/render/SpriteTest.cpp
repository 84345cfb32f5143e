/*
 * Checks how sprites are cut from textures, first directly through Sprite::Create and then through
 * Resources::Load on pictures written for the test. A pixel region divided by the texture size
 * gives the UV rectangle, and divided by the pixels per unit it gives the size in the world. For a
 * loaded picture, a .sprite.json beside it can replace the default rect, pivot and scale, and
 * trouble with that file shows up as counted console lines.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/render/RenderTestScene.h"
#include "engine/application/Application.h"
#include "engine/resources/Resources.h"

namespace {

using engine::Sprite;
using engine::Texture;
using namespace wooltest;

TEST(Sprite, HelloSizeInWorldUnits) {
    auto sprite = Sprite::Create(std::make_shared<Texture>(200, 100), {0, 0, 200, 100});
    // With no scale passed, 100 pixels make one unit: 200 / 100 = 2 wide and 100 / 100 = 1 high.
    EXPECT_FLOAT_EQ(sprite->size().x, 2.0f);
    EXPECT_FLOAT_EQ(sprite->size().y, 1.0f);
    EXPECT_EQ(sprite->uvRect(), engine::Rect(0, 0, 1, 1));
}

TEST(Sprite, RegionsAreClampedToTheTexture) {
    auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64), {32, 16, 100, 100}, {0, 0}, 32);
    // From (32, 16) a 64 x 64 texture has 64 - 32 = 32 columns and 64 - 16 = 48 rows left, so the
    // 100 x 100 request shrinks to that. The UVs come from the clamped values, as in 48 / 64 =
    // 0.75.
    EXPECT_EQ(sprite->rect, engine::Rect(32, 16, 32, 48));
    EXPECT_EQ(sprite->uvRect(), engine::Rect(0.5f, 0.25f, 0.5f, 0.75f));
    EXPECT_FLOAT_EQ(sprite->size().x, 1.0f);
}

TEST(Sprite, PixelsPerUnitMustBePositive) {
    engine::ConsoleCapture console;
    auto sprite = Sprite::Create(std::make_shared<Texture>(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f}, 0);
    EXPECT_EQ(sprite->pixelsPerUnit, Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(console.Count("pixels per unit"), 1);
}

class SpriteResourceTest : public RenderTest {
protected:
    void WritePicture(const std::string& path, int width, int height) {
        // Copied by range, because PNG data holds zero bytes that would end a C string early.
        const auto png = Texture(width, height).EncodeToPNG();
        WriteResource(path, std::string(png.begin(), png.end()));
    }
};

TEST_F(SpriteResourceTest, APictureIsAWholeCentredSprite) {
    WritePicture("resources/Art/wool.png", 50, 20);
    auto sprite = engine::Resources::Load<Sprite>("Art/wool");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "wool");
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 50, 20));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
    // The sprite and the texture of one file share the pixels.
    EXPECT_EQ(sprite->texture, engine::Resources::Load<Texture>("Art/wool"));
}

TEST_F(SpriteResourceTest, ASidecarSetsRectPivotAndScale) {
    WritePicture("resources/Art/tuft.png", 64, 64);
    WriteResource("resources/Art/tuft.sprite.json", R"({"rect": [0, 32, 32, 32], "pivot": [0.5, 0], "pixelsPerUnit": 64})");
    auto sprite = engine::Resources::Load<Sprite>("Art/tuft");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 32, 32, 32));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0));
    EXPECT_EQ(sprite->pixelsPerUnit, 64.0f);
}

TEST_F(SpriteResourceTest, AFolderNamedLikeASidecarIsOneLineAndTheSpriteLoads) {
    WritePicture("resources/Art/hollow.png", 10, 10);
    // The sidecar's name exists but cannot be read as a file; the sprite must fall back to the
    // whole picture.
    std::filesystem::create_directories(engine::Application::resourcesPath() + "/Art/hollow.sprite.json");
    console_.Clear();
    auto sprite = engine::Resources::Load<Sprite>("Art/hollow");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 10, 10));
    EXPECT_EQ(console_.Count("hollow.sprite.json"), 1) << console_.All();
    EXPECT_EQ(console_.Count("a folder, not a file"), 1) << console_.All();
}

TEST_F(SpriteResourceTest, ABadSidecarValueIsOneLineAndTheRestApplies) {
    WritePicture("resources/Art/odd.png", 10, 10);
    // The pivot is a word instead of two numbers, while the scale after it is valid and must still
    // take effect.
    WriteResource("resources/Art/odd.sprite.json", R"({"pivot": "middle", "pixelsPerUnit": 10})");
    console_.Clear();
    auto sprite = engine::Resources::Load<Sprite>("Art/odd");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(console_.Count("odd.sprite.json"), 1);
    EXPECT_EQ(sprite->pixelsPerUnit, 10.0f);
}

}  // namespace
