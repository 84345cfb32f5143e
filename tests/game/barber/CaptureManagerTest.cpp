#include "game/barber/CaptureManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/shell/ShellFixture.h"
#include "tests/support/EngineFixture.h"
#include "engine/application/Application.h"
#include "engine/image/ImageFile.h"
#include "engine/image/PngCodec.h"
#include "engine/render/Texture.h"
#include "game/barber/DeviceCamera.h"
#include "game/shell/base/Global.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/flow/PageManager.h"
#include "ui/languagetable/Localization.h"
#include "ui/widgets/UITexture.h"

namespace wooltest {
namespace {

using game::CaptureManager;
using game::DeviceCamera;

// Source pixel (x, y) of a w x h picture carries x in red and y in green.
std::vector<engine::Color32> Numbered(int w, int h) {
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
    return pixels;
}

// The (x, y) each pixel of the texture came from, in index order.
std::vector<std::pair<int, int>> Origins(const engine::Texture& t) {
    std::vector<std::pair<int, int>> out;
    for (const engine::Color32& c : t.GetPixels32()) out.emplace_back(c.r, c.g);
    return out;
}

struct RotationCase {
    float rotation;
    int width, height;                          // of the result
    std::vector<std::pair<int, int>> origins;   // source (x, y) of result index 0, 1, ...
};

class CaptureRotationTest : public EngineFixture, public ::testing::WithParamInterface<RotationCase> {};

// A 4 x 2 source: at 270 (and -90) the first row of the result is source column 3, rows 0 and
// 1; at 90 (and -270) it is source column 0 read from row 1 down to row 0.
TEST_P(CaptureRotationTest, TurnsTheSourceUpright) {
    const RotationCase& c = GetParam();
    DeviceCamera::cameraRotation = c.rotation;
    std::shared_ptr<engine::Texture> dest;
    CaptureManager::GetRotatedImage(Numbered(4, 2), 4, 2, dest);
    ASSERT_NE(dest, nullptr);
    EXPECT_EQ(dest->width(), c.width);
    EXPECT_EQ(dest->height(), c.height);
    EXPECT_EQ(dest->format(), engine::PixelFormat::RGBA32);
    EXPECT_EQ(Origins(*dest), c.origins);
}

const std::vector<std::pair<int, int>> kAt270 = {{3, 0}, {3, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}};
const std::vector<std::pair<int, int>> kAt90 = {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 0}};
INSTANTIATE_TEST_SUITE_P(Rotations, CaptureRotationTest,
                         ::testing::Values(RotationCase{0, 4, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}},
                                           RotationCase{270, 2, 4, kAt270}, RotationCase{-90, 2, 4, kAt270},
                                           RotationCase{90, 2, 4, kAt90}, RotationCase{-270, 2, 4, kAt90},
                                           RotationCase{270.7f, 2, 4, kAt270}));

TEST_F(EngineFixture, AnUnhandledRotationIsReportedAndGivesNoPhoto) {
    game::Global::debugLogging = true;
    DeviceCamera::cameraRotation = 180;
    std::shared_ptr<engine::Texture> dest = std::make_shared<engine::Texture>(1, 1);
    CaptureManager::GetRotatedImage(Numbered(4, 2), 4, 2, dest);
    EXPECT_EQ(dest, nullptr);
    EXPECT_EQ(console_.Count("Unhandled camera rotation: 180"), 1) << console_.All();
}

// The capture page as the scene builds it: the camera's preview and frame, the buttons and
// texts, the two components on the page's root. The virtual camera shows a 640 x 480 picture.
class CaptureManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        // The picture lives in this test's own data folder (tests run side by side), and the
        // engine is made again to take it as its camera.
        EngineFixture::SetUp();
        picture_ = (std::filesystem::path(dataDir()) / "face.png").string();
        WritePicture(picture_, 640, 480);
        device_.cameraPicture = picture_;
        Restart();
        auto* page = engine::GameObject::Create("CapturePage");
        page->SetActive(false);
        camera = page->AddComponent<DeviceCamera>();
        capture = page->AddComponent<CaptureManager>();
        camera->targetTex = engine::GameObject::Create("Preview", page->transform())->AddComponent<ui::UITexture>();
        camera->targetTexFrame = engine::GameObject::Create("Frame", page->transform())->AddComponent<ui::UITexture>();
        camera->targetTexFrame->width = 700;
        camera->targetTexFrame->height = 600;
        for (auto* slot : {&capture->takePictureButton, &capture->usePictureButton, &capture->discardPictureButton,
                           &capture->guideText, &capture->confirmText}) {
            *slot = engine::GameObject::Create("Part", page->transform());
        }
        page->SetActive(true);
    }
    // A picture file whose pixel in column x, row y from the top has x / 4 in red, y / 2 in green.
    void WritePicture(const std::string& path, int w, int h) {
        engine::Image image(w, h, engine::PixelFormat::RGBA32);
        for (int y = 0; y < h; ++y) {  // rows from the bottom
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = image.Row(y) + x * 4;
                p[0] = static_cast<std::uint8_t>(x / 4);
                p[1] = static_cast<std::uint8_t>((h - 1 - y) / 2);
                p[2] = 50;
                p[3] = 255;
            }
        }
        ASSERT_TRUE(engine::ImageFile::WriteBytes(path, engine::PngCodec::Encode(image)));
    }
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }
    // Steps until the camera reports its real size (at most a second).
    void RunUntilReady() {
        for (int i = 0; i < 60 && !capture->isFrontCamReady(); ++i) Step();
    }

    std::string picture_;
    DeviceCamera* camera = nullptr;
    CaptureManager* capture = nullptr;
};

TEST_F(CaptureManagerTest, HelloTheCameraStartsShowsTheTakeButtonAndTakesAnUprightPhoto) {
    capture->SetCapturedState(false, false);
    EXPECT_FALSE(Shown(capture->takePictureButton));
    camera->turnOnFrontCamera();
    EXPECT_EQ(camera->frontCam(), nullptr) << "the permission's answer comes in a later frame";
    RunUntilReady();
    ASSERT_TRUE(capture->isFrontCamReady());
    EXPECT_TRUE(Shown(capture->takePictureButton));
    EXPECT_TRUE(Shown(capture->guideText));
    EXPECT_FALSE(Shown(capture->usePictureButton));
    EXPECT_EQ(camera->targetTex->mainTexture, camera->frontCam());

    capture->TakePhoto();
    ASSERT_NE(capture->lastCapture, nullptr);
    EXPECT_EQ(capture->lastCapture->width(), 640);
    EXPECT_EQ(capture->lastCapture->height(), 480);
    EXPECT_EQ(camera->frontCam(), nullptr) << "taking the photo stops and drops the camera";
    EXPECT_FALSE(Shown(capture->takePictureButton));
    EXPECT_TRUE(Shown(capture->usePictureButton));
    EXPECT_TRUE(Shown(capture->discardPictureButton));
    EXPECT_TRUE(Shown(capture->confirmText));
    EXPECT_FALSE(Shown(capture->guideText));
    EXPECT_EQ(camera->targetTexFrame->mainTexture, capture->lastCapture);
    EXPECT_EQ(camera->targetTex->mainTexture, nullptr);
    // The picture's top-left corner is the photo's top left (row 479: textures count from the bottom).
    EXPECT_EQ(capture->lastCapture->GetPixel32(0, 479).r, 0);
    EXPECT_EQ(capture->lastCapture->GetPixel32(0, 479).g, 0);
    EXPECT_EQ(capture->lastCapture->GetPixel32(639, 0).r, 159);
    EXPECT_EQ(capture->lastCapture->GetPixel32(639, 0).g, 239);
}

TEST_F(CaptureManagerTest, ThePreviewWaitsForTheRealSizeThenTakesTheCamerasAspect) {
    camera->turnOnFrontCamera();
    Step();  // the permission's answer: the camera powers up, still at its placeholder size
    ASSERT_NE(camera->frontCam(), nullptr);
    // Placed while the feed reports 16 x 16: the frame squares up, the preview lies over it.
    EXPECT_EQ(camera->targetTexFrame->width, 600);
    EXPECT_EQ(camera->targetTex->width, 600);
    EXPECT_EQ(camera->targetTex->height, 600);
    const int waitingLines = console_.Count("the width/height values are not yet ready.");
    EXPECT_GE(waitingLines, 1);
    RunUntilReady();
    Step(3);
    EXPECT_EQ(console_.Count("the width/height values are not yet ready."), waitingLines)
        << "one line for each frame the feed still showed its placeholder, none after";
    EXPECT_EQ(console_.Count("the width/height values are now meaningful."), 1);
    // 640 x 480 in a preview 600 high: 800 wide.
    EXPECT_EQ(camera->targetTex->width, 800);
    EXPECT_EQ(camera->targetTex->height, 600);
}

TEST_F(CaptureManagerTest, DiscardStartsTheCameraAgainInTheLiveState) {
    camera->turnOnFrontCamera();
    RunUntilReady();
    capture->TakePhoto();
    capture->DiscardPhoto();
    EXPECT_TRUE(Shown(capture->takePictureButton));
    EXPECT_FALSE(Shown(capture->usePictureButton));
    EXPECT_EQ(camera->targetTexFrame->mainTexture, nullptr);
    RunUntilReady();
    EXPECT_TRUE(capture->isFrontCamReady());
}

TEST_F(CaptureManagerTest, ATakeWhileThePlaceholderShowsIsNotReady) {
    camera->turnOnFrontCamera();
    Step();
    ASSERT_NE(camera->frontCam(), nullptr);
    EXPECT_EQ(camera->frontCam()->width(), engine::WebCamTexture::kPlaceholderSize);
    EXPECT_FALSE(capture->isFrontCamReady());
    RunUntilReady();
    EXPECT_TRUE(capture->isFrontCamReady());
    camera->turnOffCamera();
    EXPECT_FALSE(capture->isFrontCamReady());
}

// A stopped feed gives no photo: its pixels count only while it plays.
TEST_F(CaptureManagerTest, AStoppedCameraGivesNoPhoto) {
    camera->turnOnFrontCamera();
    RunUntilReady();
    camera->frontCam()->Stop();
    capture->CapturePhoto();
    EXPECT_EQ(capture->lastCapture, nullptr);
}

// With the navigator: help over the page on the first visit only, and the refusal pop-up.
class CaptureVisitTest : public CaptureManagerTest {
protected:
    void SetUp() override {
        CaptureManagerTest::SetUp();
        nav = engine::GameObject::Create("NavigationManager")->AddComponent<game::NavigationManager>();
        nav->transitionTime = 0.1f;
        nav->currentPage = game::EP_CAPTURE;
        // The page a pop comes back to is one the navigator holds, up in front.
        nav->pages.resize(game::kPageCount);
        nav->pages[game::EP_CAPTURE] = capture->gameObject()->AddComponent<game::PageManager>();
    }
    game::NavigationManager* nav = nullptr;
};

TEST_F(CaptureVisitTest, HelpComesOverThePageOnTheFirstVisitOnlyAndTheSecondStartsTheCameraAtOnce) {
    capture->InitPage();
    Step(30);  // half a second: not yet
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE);
    EXPECT_EQ(camera->frontCam(), nullptr) << "the camera waits for help to close";
    Step(10);
    EXPECT_TRUE(capture->shownHelp());
    EXPECT_EQ(nav->currentPage, game::EP_HELP);
    EXPECT_EQ(nav->lastPage, game::EP_CAPTURE);

    nav->currentPage = game::EP_CAPTURE;
    capture->InitPage();
    Step();  // the permission's answer
    EXPECT_NE(camera->frontCam(), nullptr) << "a later visit starts the camera at once";
    Step(60);
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE) << "no help the second time";
}

// On iOS, with the camera refused, the pop-up comes once per run while the page is in front.
TEST_F(CaptureVisitTest, TheRefusalPopUpComesOnceOnIOS) {
    camera->camFailed = true;
    Step(3);
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE) << "only on iOS";
    engine::Application::SetPlatform(engine::Platform::IPhonePlayer);
    Step();
    EXPECT_EQ(nav->currentPage, game::EP_POPUPBOX);
    Step(20);
    nav->PopPopupBox();
    Step(20);
    ASSERT_EQ(nav->currentPage, game::EP_CAPTURE);
    Step(20);
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE) << "once per run";
    engine::Application::SetPlatform(engine::Platform::Desktop);
}

// The whole shell, with transitions longer than the help's delay: the first visit's help
// comes over the settled page, and the refusal pop-up after it, once the page is idle.
class CaptureInShellTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        MakeShell();
        engine::GameObject* page = pages[game::EP_CAPTURE]->gameObject();
        camera = page->AddComponent<DeviceCamera>();
        camera->camFailed = true;
        capture = page->AddComponent<CaptureManager>();
        nav->transitionTime = 1.0f;
        StartAtTitle();
        StepShell(kTransitionFrames);
        engine::Application::SetPlatform(engine::Platform::IPhonePlayer);
    }
    void TearDown() override {
        engine::Application::SetPlatform(engine::Platform::Desktop);
        ShellFixture::TearDown();
    }
    void StepSeconds(float seconds) { StepShell(static_cast<int>(seconds / kDt)); }
    DeviceCamera* camera = nullptr;
    CaptureManager* capture = nullptr;
};

TEST_F(CaptureInShellTest, OnTheFirstVisitTheHelpAndThenTheRefusalPopUpEachComeOverThePage) {
    nav->ShowCapturePage();
    StepSeconds(2.0f);  // the help is pushed 0.6 s in, during the show
    EXPECT_EQ(nav->currentPage, game::EP_HELP);
    EXPECT_FALSE(Active(game::EP_TITLE)) << "the page the show replaced stays up";
    EXPECT_TRUE(Active(game::EP_CAPTURE));
    ASSERT_FALSE(Locked());
    nav->PopHelpPage();
    StepSeconds(0.5f);
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE) << "no pop-up while the pop holds the lock";
    StepSeconds(1.0f);
    EXPECT_EQ(nav->currentPage, game::EP_POPUPBOX);
    EXPECT_EQ(nav->popupBoxTitle->text, ui::Localization::Get("#Camera_RefusalTitle"));
    EXPECT_TRUE(Active(game::EP_CAPTURE));
    StepSeconds(1.5f);
    nav->PopPopupBox();
    StepSeconds(1.5f);
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE);
    EXPECT_TRUE(Touchable(game::EP_CAPTURE));
    StepSeconds(2.0f);
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE) << "once per run";
}

// The help shown straight from the title counts: closing it goes to the page and its camera
// without the help coming a second time.
TEST_F(CaptureInShellTest, HelpSeenFromTheTitleIsNotPushedAgain) {
    engine::Application::SetPlatform(engine::Platform::Desktop);
    nav->StartGame();
    StepSeconds(1.5f);
    nav->PopHelpPage();
    StepSeconds(3.0f);
    EXPECT_EQ(nav->currentPage, game::EP_CAPTURE);
    EXPECT_FALSE(Active(game::EP_HELP));
    EXPECT_TRUE(capture->shownHelp());
    EXPECT_NE(camera->frontCam(), nullptr) << "the camera starts on the page's first showing";
}

class CaptureFaultTest : public EngineFixture {};

// A picture that cannot be read, or a refused camera: one line, and the take button still
// lets the player go on (to heads wearing their drawn faces).
TEST_F(CaptureFaultTest, AnUnreadablePictureOrARefusalLeavesTheWayOnOpen) {
    for (const bool refused : {false, true}) {
        device_.cameraPicture = refused ? "" : "/no/such/face.png";
        device_.denyCamera = refused;
        Restart();
        auto* page = engine::GameObject::Create("CapturePage");
        auto* camera = page->AddComponent<DeviceCamera>();
        auto* capture = page->AddComponent<CaptureManager>();
        capture->takePictureButton = engine::GameObject::Create("Take", page->transform());
        capture->SetCapturedState(false, false);
        console_.Clear();
        camera->turnOnFrontCamera();
        Step(10);
        EXPECT_FALSE(capture->isFrontCamReady()) << refused;
        EXPECT_TRUE(capture->takePictureButton->activeSelf()) << refused;
        EXPECT_LE(console_.Count("not yet ready"), 1) << refused << ": no line every frame for a dead feed";
        EXPECT_TRUE(console_.Contains(refused ? "User did not grant camera permissions" : "face.png")) << console_.All();
    }
}

TEST_F(CaptureFaultTest, WritePngReplacesTheFileAndReportsAFolderThatCannotBeWritten) {
    engine::Texture texture(8, 4);
    const std::string path = (std::filesystem::path(dataDir()) / "photo.png").string();
    EXPECT_TRUE(CaptureManager::WritePNG(texture, path));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(CaptureManager::WritePNG(texture, path + "/inside-a-file.png"));
    EXPECT_EQ(console_.Count("CaptureManager.WritePNG: cannot write"), 1) << console_.All();
}

}  // namespace
}  // namespace wooltest
