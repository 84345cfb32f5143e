/*
 * Plays WebCamTexture feeds from the engine's virtual camera, which shows a still picture. Play
 * starts a feed, but a picture and its real size arrive with the next Step. Changes to the picture
 * option are followed by Restart and a new feed.
 */
#include "engine/camera/WebCamTexture.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraDevices.h"
#include "engine/image/ImageFile.h"
#include "engine/image/PngCodec.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::WebCamTexture;

class WebCamTextureTest : public wooltest::EngineFixture {};

TEST_F(WebCamTextureTest, HelloTheVirtualCameraShowsTheFriendlyFace) {
    const auto devices = WebCamTexture::devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, "Virtual Camera");
    EXPECT_TRUE(devices[0].isFrontFacing);

    WebCamTexture feed(devices[0].name, 270, 480, 30);
    // 16 by 16 is the size reported until a frame has arrived, whatever size was asked for.
    EXPECT_EQ(feed.width(), 16);
    EXPECT_EQ(feed.height(), 16);
    feed.Play();
    EXPECT_TRUE(feed.isPlaying());
    EXPECT_EQ(feed.width(), 16);  // nothing before the first frame
    Step();
    EXPECT_TRUE(feed.didUpdateThisFrame());
    // The picture keeps its own size; the 270 by 480 in the constructor does not scale it.
    EXPECT_EQ(feed.width(), 640);
    EXPECT_EQ(feed.height(), 480);
    EXPECT_EQ(feed.videoRotationAngle(), 0);
    // Rows count from the bottom, so y = 470 of 480 is near the top.
    const engine::Color32 backdrop = feed.GetPixel32(5, 470);  // near the top-left corner
    EXPECT_GT(backdrop.b, backdrop.r);                          // a blue sky behind the face
    Step();
    EXPECT_FALSE(feed.didUpdateThisFrame());  // a still picture does not change
    feed.Stop();
    EXPECT_FALSE(feed.isPlaying());
    EXPECT_EQ(feed.width(), 640);  // the last frame stays
}

TEST_F(WebCamTextureTest, CameraOptionNamesThePicture) {
    wooltest::TempDir dir;
    engine::Image red(3, 2, engine::PixelFormat::RGBA32);
    // Four bytes make a pixel; setting the first and last of each gives opaque red.
    for (std::size_t i = 0; i < red.pixels.size(); i += 4) red.pixels[i] = red.pixels[i + 3] = 255;
    const std::string path = dir.path() + "/red.png";
    ASSERT_TRUE(engine::ImageFile::WriteBytes(path, engine::PngCodec::Encode(red)));
    device_.cameraPicture = path;
    Restart();
    WebCamTexture feed;  // the first device
    feed.Play();
    Step();
    EXPECT_EQ(feed.width(), 3);
    // The last column and row of the 3 by 2 picture, which also shows that width and height are
    // not swapped.
    EXPECT_EQ(feed.GetPixel32(2, 1), (engine::Color32{255, 0, 0, 255}));
}

TEST_F(WebCamTextureTest, MissingCamerasAndPicturesLeaveTheFeedIdle) {
    WebCamTexture unknown("Front Camera 7");
    unknown.Play();
    EXPECT_FALSE(unknown.isPlaying());
    EXPECT_TRUE(console_.Contains("WebCamTexture: no camera named 'Front Camera 7'"));

    device_.cameraPicture = "/no/such/face.png";
    Restart();
    WebCamTexture feed;
    feed.Play();
    Step();
    // The bad path shows up as a feed that is not playing and still has its initial size, with one
    // console line and no crash.
    EXPECT_FALSE(feed.isPlaying());
    EXPECT_EQ(feed.width(), 16);
    EXPECT_EQ(console_.Count("WebCamTexture: cannot show /no/such/face.png"), 1);
}

}  // namespace
