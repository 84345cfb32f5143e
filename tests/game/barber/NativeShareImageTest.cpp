/*
 * Runs the sharing of a gallery picture from the button to the closed sheet, with the files
 * landing in the test's own data folder and a harmless program in place of the desktop's viewer. A
 * share goes through the grown-up gate first, then writes a text and, if there is a picture, a
 * JPEG, and ends with a console line that carries the result code. The tests read those files and
 * count those lines. The last test covers a separate path, the screen capture written to the cache
 * folder.
 */
#include "game/barber/NativeShareImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/image/ImageFile.h"
#include "engine/native/DesktopOpener.h"
#include "engine/native/ShareSheet.h"
#include "engine/native/UserFolders.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/flow/GrownUpGate.h"
#include "tests/game/shell/GrownUpReader.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using game::NativeShareImage;

class NativeShareImageTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Kept under the data folder so that a test run leaves the user's real pictures alone. The
        // folder is only named here, not created, which the test of a sheet that cannot open
        // relies on.
        pictures = (fs::path(dataDir()) / "Pictures").string();
        engine::UserFolders::SetPicturesOverride(pictures);
        // This program exits at once with success and shows nothing, so a sheet opened with it can
        // close as Done.
        engine::DesktopOpener::SetProgram("/bin/true");
        gallery = engine::GameObject::Create("GalleryPage")->AddComponent<game::GalleryManager>();
        share = gallery->gameObject()->AddComponent<NativeShareImage>();
        gate = engine::GameObject::Create("GrownUpGate")->AddComponent<game::GrownUpGate>();
    }
    void TearDown() override {
        // The override and the opener's program are set through static calls and do not belong to
        // this fixture object, so they are put back here or the next test would start with them.
        engine::UserFolders::SetPicturesOverride("");
        engine::DesktopOpener::Reset();
        EngineFixture::TearDown();
    }
    fs::path SharedFolder() const {
        return fs::path(pictures) / engine::Application::productName() / engine::ShareSheet::kFolderName;
    }
    std::string SharedText() const {
        std::ifstream in(SharedFolder() / (std::string(engine::ShareSheet::kBaseName) + ".txt"));
        // A file that is not there reads as an empty string, so a missing text shows up as a
        // failed comparison and not as an exception.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Runs frames until the sheet reports it closed (the opener runs as its own process).
    void RunUntilClosed() {
        // The result code is not part of the awaited text, so a Cancelled sheet ends the wait just
        // as a Done one does; the tests check the code themselves.
        StepUntil([this] { return console_.Contains("Share Sheet was closed"); });
    }

    std::string pictures;
    game::GalleryManager* gallery = nullptr;
    NativeShareImage* share = nullptr;
    game::GrownUpGate* gate = nullptr;
};

TEST_F(NativeShareImageTest, HelloTheSavedPictureIsSharedAsJpegWithTheFixedText) {
    // The sides differ so that a swapped width and height would be noticed in the JPEG read back.
    gallery->currentImage = std::make_shared<engine::Texture>(64, 48, engine::PixelFormat::RGB24);
    share->sharingImage();
    PassGate(*gate);
    RunUntilClosed();
    EXPECT_EQ(console_.Count("_shareSheet Show"), 1);
    EXPECT_EQ(console_.Count("Share Sheet was closed. Result code: Done"), 1) << console_.All();
    EXPECT_EQ(SharedText(), "Check out my new style!");
    auto jpeg = engine::ImageFile::Load((SharedFolder() / (std::string(engine::ShareSheet::kBaseName) + ".jpg")).string());
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->width, 64);
    EXPECT_EQ(jpeg->height, 48);
}

// Sharing leaves the game: it waits for a grown-up, and a refused gate shares nothing.
TEST_F(NativeShareImageTest, TheShareWaitsBehindTheGrownUpGate) {
    gallery->currentImage = std::make_shared<engine::Texture>(8, 8, engine::PixelFormat::RGB24);
    share->sharingImage();
    EXPECT_TRUE(gate->IsOpen());
    Step(5);
    gate->Close();
    // Frames after the refusal give a share that was wrongly let through the time to write its
    // files.
    Step(5);
    EXPECT_FALSE(fs::exists(SharedFolder())) << "nothing was written for sharing";
    EXPECT_EQ(console_.Count("Share Sheet was closed"), 0);
}

// A second share while the first sheet is on its way (a quick double tap, a grown-up who
// passes the gate twice) shares nothing more: one picture, one viewer.
TEST_F(NativeShareImageTest, OneShareAtATime) {
    gallery->currentImage = std::make_shared<engine::Texture>(8, 8, engine::PixelFormat::RGB24);
    const std::string viewer = (fs::path(dataDir()) / "slow-viewer").string();
    // With a viewer that exits at once the first sheet could be closed before the second tap. The
    // temporary stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable and run.
    std::ofstream(viewer) << "#!/bin/sh\nsleep 0.3\n";  // the viewer stays up a while
    fs::permissions(viewer, fs::perms::owner_all);
    engine::DesktopOpener::SetProgram(viewer);
    for (int tap = 0; tap < 3; ++tap) {
        share->sharingImage();
        PassGate(*gate);
        Step();
    }
    RunUntilClosed();
    int pictures = 0;
    // Each .jpg adds one to the local count. The local name hides the member of the same name, but
    // SharedFolder() still reads the member.
    for (const auto& entry : fs::directory_iterator(SharedFolder())) pictures += entry.path().extension() == ".jpg";
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(console_.Count("Share Sheet was closed"), 1) << console_.All();
    share->sharingImage();  // once the sheet is closed, the next share goes again
    EXPECT_TRUE(gate->IsOpen());
}

TEST_F(NativeShareImageTest, BeforeAnySaveOnlyTheTextIsShared) {
    // Called directly, past the gate, and with no picture set on the gallery.
    NativeShareImage::ShowShareSheet();
    RunUntilClosed();
    EXPECT_EQ(SharedText(), "Check out my new style!");
    EXPECT_FALSE(fs::exists(SharedFolder() / (std::string(engine::ShareSheet::kBaseName) + ".jpg")));
    EXPECT_EQ(console_.Count("Result code: Done"), 1) << console_.All();
}

// A sheet that cannot open (nowhere to write the shared picture): one line, closed as Cancelled.
TEST_F(NativeShareImageTest, ASheetThatCannotOpenClosesAsCancelled) {
    // A plain file at this path makes it impossible to create the product's folder beneath it.
    std::ofstream(pictures) << "a file where the folder should be";
    gallery->currentImage = std::make_shared<engine::Texture>(8, 8, engine::PixelFormat::RGB24);
    NativeShareImage::ShowShareSheet();
    RunUntilClosed();
    // This prefix does not match the closing line, which spells "Share Sheet" as two words, so the
    // two counts stay apart.
    EXPECT_EQ(console_.Count("ShareSheet: "), 1) << console_.All();
    EXPECT_EQ(console_.Count("Share Sheet was closed. Result code: Cancelled"), 1) << console_.All();
}

TEST_F(NativeShareImageTest, TheFullScreenCaptureGoesToTheCacheFolder) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // A red background with nothing else created in front of it gives the capture a known colour:
    // the first byte of a row is then 255, where an empty black picture would have 0.
    camera->backgroundColor = {1, 0, 0, 1};
    share->StartRoutine(NativeShareImage::CaptureScreenToCache());
    Step();
    auto shot = engine::ImageFile::Load((fs::path(engine::Application::temporaryCachePath()) / "shared img.png").string());
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, engine::Screen::width());
    EXPECT_EQ(shot->height, engine::Screen::height());
    EXPECT_EQ(shot->Row(0)[0], 255);
}

}  // namespace
}  // namespace wooltest
