/*
 * Checks the loading of pictures from files and streaming assets, and the drawing of cameras into
 * a picture that may be saved as PNG. Failures are expected to look alike: no picture is returned
 * and a line in the developer panel gives the reason. The camera tests share a scene of two
 * cameras and also check that the active render target and each camera's own target are put back
 * after success and failure alike.
 */
#include "lib/remote/Textures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/image/ImageFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "lib/diagnostics/panel/DevPanel.h"
#include "lib/diagnostics/panel/DevPanelComponent.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/lib/DevLog.h"
#include "tests/support/EngineFixture.h"

namespace {

using lib::Textures;
using wooltest::kBlue;
using wooltest::kRed;

class TexturesTest : public wooltest::EngineFixture {
protected:
    // Reads the panel's whole text and leaves it there, so a test that wants only new lines clears
    // the messages first.
    std::string Log() { return lib::DevPanel::component()->messages; }
};

TEST_F(TexturesTest, HelloAMissingStreamingAssetCompletesAtOnceWithNoneAndNoLoad) {
    int calls = 0;
    // Starts as a real texture, so finding null afterwards proves that the callback passed null,
    // not that nothing was assigned.
    std::shared_ptr<engine::Texture> result = std::make_shared<engine::Texture>(1, 1);
    Textures::LoadFromStreamingAssets("nowhere.png", [&](std::shared_ptr<engine::Texture> t) {
        ++calls;
        result = std::move(t);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Textures::loadsInFlight(), 0u);
    EXPECT_NE(Log().find("0000 Textures.StreamingAssetsFileURL: File not found in StreamingAssets: nowhere.png"),
              std::string::npos);
    lib::DevPanel::component()->messages.clear();
    // With the second argument true the same missing file gives no line; the messages were cleared
    // just above so that the earlier line does not count.
    EXPECT_EQ(Textures::StreamingAssetsFileURL("nowhere.png", true), std::nullopt);
    EXPECT_TRUE(Log().empty());
}

TEST_F(TexturesTest, FilesThatCannotBeReadOrDecodedGiveNone) {
    const std::string notPicture = WriteResource("resources/notes.txt", "hello");
    for (const std::string& path : {dataDir() + "/no/such/file.png", notPicture}) {
        int calls = 0;
        // A texture would add 10 and none adds 1, so a total of 1 means exactly one call, made
        // with none.
        EXPECT_EQ(Textures::LoadFromFilepath(path, [&](std::shared_ptr<engine::Texture> t) { calls += t ? 10 : 1; }), nullptr);
        EXPECT_EQ(calls, 1) << path;
        EXPECT_NE(Log().find("Textures: Could not load " + path + " ("), std::string::npos) << path;
    }
}

// Two cameras on a 100 x 200 screen: the first clears the picture blue (with no alpha), the
// second draws a red sprite over the right half it alone covers.
class RenderCamerasTest : public wooltest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        back = MakeCamera("Back", {0, 0, 1, 0});
        // Draws no objects, so all this camera adds is its clear colour.
        back->cullingMask = 0;
        front = MakeCamera("Front");
        // The right half: in a picture 64 wide it covers columns 32 to 63, so column 50 shows the
        // sprite and column 10 only the clear.
        front->rect = {0.5f, 0, 0.5f, 1};
        // Clearing here would wipe the blue that the first camera left.
        front->clearFlags = engine::CameraClearFlags::Nothing;
        front->depth = 1;
        MakeSprite("Red", {0, 0, 0}, 40.0f, engine::Color::Red());
    }
    std::string Log() { return lib::DevPanel::component()->messages; }
    engine::Camera* back = nullptr;
    engine::Camera* front = nullptr;
};

TEST_F(RenderCamerasTest, HelloTheCamerasDrawInListOrderIntoAnOpaquePictureSavedAsPng) {
    const auto own = std::make_shared<engine::RenderTexture>(16, 16);
    // Both a camera target and an active target are set beforehand, so that putting them back can
    // be told apart from setting them to null.
    front->targetTexture = own;
    engine::RenderTexture elsewhere(8, 8);
    engine::RenderTexture::SetActive(&elsewhere);
    const std::string path = dataDir() + "/cameras.png";

    // The null in the list is passed over; the cameras around it still draw.
    const auto picture = Textures::RenderCamerasToPNG(path, {back, nullptr, front}, 64, 32);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(engine::RenderTexture::active(), &elsewhere) << "the target active before is active again";
    EXPECT_EQ(front->targetTexture, own) << "each camera has its own target back";
    EXPECT_EQ(back->targetTexture, nullptr);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(picture->GetPixel32(10, 16), kBlue) << "the transparent clear comes out opaque";
    EXPECT_EQ(picture->GetPixel32(50, 16), kRed) << "the later camera draws over the earlier";

    const auto saved = engine::ImageFile::Load(path);
    ASSERT_TRUE(saved.has_value());
    engine::Texture read(std::move(*saved));
    // Comparing every pixel shows that the saved file holds the same picture as the one returned.
    EXPECT_EQ(read.GetPixels32(), picture->GetPixels32());

    // In the other order the full-size blue clear covers the red half.
    const auto reversed = Textures::RenderCamerasToPNG("", {front, back}, 64, 32);
    // The cameras' depths are the same in both calls, so the order of the list alone makes the
    // difference.
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->GetPixel32(50, 16), kBlue);
}

TEST_F(RenderCamerasTest, AnEmptyPathGivesThePictureUnsavedAndFaultsGiveNoneWithOneLine) {
    const auto unsaved = Textures::RenderCamerasToPNG("", {back}, 20, 10);
    ASSERT_NE(unsaved, nullptr);
    EXPECT_EQ(unsaved->GetPixel32(0, 0), kBlue);
    EXPECT_TRUE(Log().empty()) << Log();

    // A file stands where the path needs a folder, so the picture can be drawn but not written.
    const std::string aFile = WriteResource("resources/not-a-folder", "x");
    struct Case {
        std::string path;
        int width, height;
        std::string line;
    };
    // Each line is only a beginning: the first stops at the bracket where the system's reason
    // follows. The sizes lie outside 1..8192 on one side at a time, so width and height are both
    // shown to be checked.
    const Case cases[] = {
        {aFile + "/inside.png", 20, 10, "Textures.RenderCamerasToPNG: Could not write " + aFile + "/inside.png ("},
        {dataDir() + "/zero.png", 0, 10, "Textures.RenderCamerasToPNG: Size 0 x 10 is outside 1..8192; nothing rendered"},
        {dataDir() + "/zero.png", 20, 0, "Textures.RenderCamerasToPNG: Size 20 x 0 is outside 1..8192; nothing rendered"},
        {dataDir() + "/huge.png", 20, 100000, "Textures.RenderCamerasToPNG: Size 20 x 100000 is outside 1..8192"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the one line counted below comes from this call.
        lib::DevPanel::component()->messages.clear();
        EXPECT_EQ(Textures::RenderCamerasToPNG(c.path, {back, front}, c.width, c.height), nullptr) << c.line;
        EXPECT_EQ(wooltest::DevLogCount(c.line), 1) << Log();
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.path;
        EXPECT_EQ(engine::RenderTexture::active(), nullptr);
        EXPECT_EQ(back->targetTexture, nullptr);
    }
}

}  // namespace
