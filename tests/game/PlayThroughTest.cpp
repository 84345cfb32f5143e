// The whole game played the way a child plays it, with a finger on a 540 x 960 screen and a
// camera picture of a magenta face: title, capture (help first), the photo, the row of heads
// dragged to another head, grooming with every tool, undo stroke by stroke, start again,
// the head dressed with a hat and a bow, save, the haircut's time-lapse, share (a grown-up
// passes the gate), back, home.
// Every step looks for the buttons where the page draws them, so a button that moves or
// shrinks out of reach fails here. Each page is drawn again through OpenGL and through the
// processor's compositor, and the two pictures must be the same within a small tolerance.
//
// Set WOOL_PLAYTHROUGH_SHOTS=DIR to get a screenshot of each page in DIR, and
// WOOL_PLAYTHROUGH_SIZE=WxH to play on another screen (a landscape window, say), and
// WOOL_PLAYTHROUGH_MOUSE=1 to play with the mouse instead of a finger:
//   WOOL_PLAYTHROUGH_SHOTS=/tmp/shots build-test/tests/game_tests --gtest_filter='PlayThrough*'
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/application/Application.h"
#include "engine/core/DurableFile.h"
#include "engine/image/FaceFinder.h"
#include "engine/image/ImageFile.h"
#include "engine/image/PngCodec.h"
#include "engine/input/InputModule.h"
#include "engine/native/DesktopOpener.h"
#include "engine/native/UserFolders.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/barber/AvatarSelector.h"
#include "game/barber/BarberManager.h"
#include "game/barber/CaptureManager.h"
#include "game/barber/FaceOval.h"
#include "game/barber/FacePlacement.h"
#include "game/barber/GalleryBrowser.h"
#include "game/barber/PictureAlbum.h"
#include "game/barber/TimeLapse.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/GrownUpGate.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/shell/flow/PageManager.h"
#include "game/tools/AccessoryManager.h"
#include "game/tools/DyePattern.h"
#include "game/tools/GroomingRecordFile.h"
#include "game/tools/ToolManager.h"
#include "game/wool/Folicle.h"
#include "game/wool/HairManager.h"
#include "game/wool/Tuft.h"
#include "tests/game/shell/GrownUpReader.h"
#include "tests/support/BothPaths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "ui/widgets/UIRoot.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using game::NavigationManager;

constexpr int kStrokeFrames = 40;  // a child's stroke over the wool: two thirds of a second
constexpr int kMaxStrokes = 12;    // more than this and the tool is too slow for a child
constexpr std::size_t kHeads = 6;  // the row of heads to choose from

class PlayThroughTest : public EngineFixture {
protected:
    void SetUp() override {
        // The camera picture lives in this test's own data folder (other runs share the
        // temporary folder), and the engine is made again to take it as its camera.
        engine::RenderDevice::ChoosePath(engine::RenderPath::Software);  // both paths can draw
        EngineFixture::SetUp();
        facePicture_ = (fs::path(dataDir()) / "playthrough-face.png").string();
        WriteFace(facePicture_);
        device_.cameraPicture = facePicture_;
        Restart();
        pictures_ = (fs::path(dataDir()) / "Pictures").string();
        engine::UserFolders::SetPicturesOverride(pictures_);
        engine::DesktopOpener::SetProgram("/bin/true");
        if (const char* dir = std::getenv("WOOL_PLAYTHROUGH_SHOTS")) shots_ = dir;
        mouse_ = std::getenv("WOOL_PLAYTHROUGH_MOUSE") != nullptr;
        int width = 0, height = 0;
        if (const char* size = std::getenv("WOOL_PLAYTHROUGH_SIZE"); size && std::sscanf(size, "%dx%d", &width, &height) == 2) {
            engine::Screen::SetSize(width, height);
        }
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
    }
    void TearDown() override {
        engine::UserFolders::SetPicturesOverride("");
        engine::DesktopOpener::Reset();
        EngineFixture::TearDown();
    }

    // A 640 x 480 camera picture: a magenta face (a colour nothing else in the game uses) on blue.
    static void WriteFace(const std::string& file) {
        engine::Image image(640, 480, engine::PixelFormat::RGBA32);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const float dx = (x - 320) / 150.0f, dy = (y - 240) / 190.0f;
                const bool face = dx * dx + dy * dy < 1.0f;
                std::uint8_t* p = image.Row(y) + x * 4;
                p[0] = face ? 255 : 40;
                p[1] = face ? 0 : 90;
                p[2] = face ? 255 : 200;
                p[3] = 255;
            }
        }
        engine::ImageFile::WriteBytes(file, engine::PngCodec::Encode(image));
    }

    static NavigationManager& Nav() { return *NavigationManager::sInst; }
    static bool Idle() { return Nav().state == game::ES_IDLE; }
    engine::InputState& Input() { return engine::InputModule::Current()->state(); }

    // Runs frames until the condition holds (at most `seconds`); false if it never did.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) Step();
        return condition();
    }
    bool RunUntilPage(game::ePages page) {
        return RunUntil([page] { return NavigationManager::CurrentPage() == page && Idle(); });
    }

    // Where the object's camera draws its centre, in screen pixels.
    static engine::Vector2 ScreenOf(const engine::GameObject& object) {
        const ui::UIRoot* root = object.GetComponentInParent<ui::UIRoot>();
        const engine::Camera* camera = root ? root->uiCamera.Get() : nullptr;
        if (!camera) return {-1, -1};
        const engine::Vector3 s = camera->WorldToScreenPoint(object.transform()->position());
        return {s.x, s.y};
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        static engine::GameObject* none = engine::GameObject::Create("Missing");
        return object ? *object : *none;
    }
    // The finger (or the mouse's button) goes down, moves, comes up.
    void Down(engine::Vector2 at) {
        if (!mouse_) return Input().TouchDown(0, at);
        Input().MouseMove(at);
        Input().MouseButtonDown(0);
    }
    void Move(engine::Vector2 at) { mouse_ ? Input().MouseMove(at) : Input().TouchMove(0, at); }
    void Up(engine::Vector2 at) {
        if (!mouse_) return Input().TouchUp(0, at);
        Input().MouseMove(at);
        Input().MouseButtonUp(0);
    }
    // A finger's tap on the object: down, a few frames, up.
    void Tap(const std::string& path) {
        const engine::Vector2 at = ScreenOf(Find(path));
        Down(at);
        Step(3);
        Up(at);
        Step(2);
    }
    // The finger pressed at `from`, moved in even steps to `to` over `frames`, lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        Down(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
        Up(to);
        Step(2);
    }
    // One stroke over the wool, along its band from the left side over the top to the right.
    void Stroke() {
        engine::Camera* world = engine::GameObject::Find("WorldCamera")->GetComponent<engine::Camera>();
        auto at = [world](float degrees) {
            const float a = degrees * 3.14159265f / 180.0f;
            const engine::Vector3 s = world->WorldToScreenPoint({0.9f * std::cos(a), -0.1f + 0.95f * std::sin(a), 0});
            return engine::Vector2{s.x, s.y};
        };
        Down(at(190));
        Step();
        for (int i = 1; i <= kStrokeFrames; ++i) {
            Move(at(190.0f - 200.0f * i / kStrokeFrames));
            Step();
        }
        Up(at(-10));
        Step(2);
    }
    void Shot(const std::string& name) {
        ExpectSameOnBothPaths(name.c_str());
        if (shots_.empty()) return;
        fs::create_directories(shots_);
        engine().GetModule<engine::RenderSystem>()->SaveScreenshot((fs::path(shots_) / (name + ".png")).string());
    }

    static int AttachedTufts() {
        int n = 0;
        for (const auto& f : game::HairManager::sInst->folicles) n += f->GetFolicleLength();
        return n;
    }
    // Tufts whose colour or angle differs from what they had in `before`.
    struct TuftLook {
        engine::Color colour;
        float angle;
        float fluff;
        float glitter;
    };
    static std::vector<TuftLook> Looks() {
        std::vector<TuftLook> out;
        for (const auto& f : game::HairManager::sInst->folicles) {
            for (int i = 0; i < f->GetNumTufts(); ++i) {
                const game::Tuft& t = *f->GetTuft(i);
                out.push_back({t.hairCol, t.targetAngle(), t.fluff, t.glitter});
            }
        }
        return out;
    }
    // Tufts the dryer puffed up or the glitter reached since `before`.
    static int Fluffed(const std::vector<TuftLook>& before) {
        const auto now = Looks();
        int n = 0;
        for (std::size_t i = 0; i < now.size(); ++i) n += now[i].fluff > before[i].fluff;
        return n;
    }
    static int Glittered(const std::vector<TuftLook>& before) {
        const auto now = Looks();
        int n = 0;
        for (std::size_t i = 0; i < now.size(); ++i) n += now[i].glitter > before[i].glitter;
        return n;
    }
    static int Dyed(const std::vector<TuftLook>& before) {
        const auto now = Looks();
        int n = 0;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const engine::Color a = now[i].colour, b = before[i].colour;
            n += std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) > 0.05f;
        }
        return n;
    }
    static int Combed(const std::vector<TuftLook>& before) {
        const auto now = Looks();
        int n = 0;
        for (std::size_t i = 0; i < now.size(); ++i) n += std::fabs(now[i].angle - before[i].angle) > 1.0f;
        return n;
    }
    void ChooseTool(const std::string& name) {
        Tap("UI Root/Barber/Controls/Tray/" + name);
        const bool dye = name.starts_with("Colour") || game::DyePattern::FromName(name) != game::DyePattern::Plain;
        ASSERT_EQ(game::ToolManager::sInst->ToolName(game::ToolManager::sInst->currentTool),
                  dye ? "ET_COLOUR" : "ET_" + Upper(name));
    }
    static std::string Upper(std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    // Strokes until `done` holds; the number of strokes it took (kMaxStrokes + 1 if never).
    int StrokesUntil(const std::function<bool()>& done) {
        for (int strokes = 1; strokes <= kMaxStrokes; ++strokes) {
            Stroke();
            if (done()) return strokes;
        }
        return kMaxStrokes + 1;
    }
    // Where the world camera draws a world point, in screen pixels.
    static engine::Vector2 ScreenOfWorld(engine::Vector3 world) {
        const engine::Camera* camera = engine::GameObject::Find("WorldCamera")->GetComponent<engine::Camera>();
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void DragPiece(const std::string& picture, engine::Vector3 onto) {
        Drag(ScreenOf(Find("UI Root/Barber/Controls/Tray/Pieces/Piece_" + picture)), ScreenOfWorld(onto), 20);
    }
    void DressTheHead() {
        const game::AccessoryManager& dressing = *game::AccessoryManager::sInst;
        Tap("UI Root/Barber/Controls/Tray/PiecesTab");
        ASSERT_TRUE(dressing.Dressing());
        EXPECT_FALSE(game::ToolManager::sInst->toolSprites[game::ToolManager::ET_COMB]->activeInHierarchy())
            << "the tools make room";
        Shot("12a_pieces_tray");
        DragPiece("top_hat", {0.0f, 1.0f, 0.0f});
        DragPiece("bow_pink", {0.75f, 0.2f, 0.0f});
        ASSERT_EQ(dressing.Worn().size(), 2u) << "the hat and the bow are on";
        // A second finger beside the hat, spread out: the hat grows.
        const engine::Vector2 hat = ScreenOfWorld({0.0f, 1.0f, 0.0f});
        Down(hat);
        Step();
        if (!mouse_) {
            Input().TouchDown(1, {hat.x + 60, hat.y});
            Step(2);
            for (int i = 1; i <= 10; ++i) {
                Input().TouchMove(1, {hat.x + 60 + 1.0f * i, hat.y + 2.0f * i});
                Step();
            }
            Input().TouchUp(1, {hat.x + 70, hat.y + 20});
            Step();
        }
        Up(hat);
        Step(2);
        ASSERT_EQ(dressing.Worn().size(), 2u);
        if (!mouse_) {
            EXPECT_GT(dressing.Worn()[0].size, 1.1f) << "two fingers spread make the hat bigger";
            EXPECT_GT(dressing.Worn()[0].turn, 10.0f) << "and turn it";
        }
        const auto dressed = dressing.Worn();
        DragPiece("star_sticker", {-0.55f, 0.2f, 0.0f});
        ASSERT_EQ(dressing.Worn().size(), 3u);
        Tap("UI Root/Barber/Controls/Tray/UndoButton");
        Step(2);
        EXPECT_EQ(dressing.Worn(), dressed) << "the blue arrow takes the star back";
        DragPiece("party_hat", {1.9f, 0.3f, 0.0f});
        EXPECT_EQ(dressing.Worn(), dressed) << "a piece let go beside the head is gone";
        Tap("UI Root/Barber/Controls/Tray/ToolsTab");
        EXPECT_FALSE(dressing.Dressing());
    }
    // Pixels of the saved picture in the top hat's dark grey.
    static int HatPixels(const engine::Image& image) {
        int n = 0;
        const int bpp = engine::BytesPerPixel(image.format);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.Row(y) + x * bpp;
                n += std::abs(p[0] - 0x3a) < 12 && std::abs(p[1] - 0x3a) < 12 && std::abs(p[2] - 0x4d) < 12;
            }
        }
        return n;
    }
    // Pixels of the image that pass `test` (given red, green and blue).
    static int PixelsWhere(const engine::Image& image, const std::function<bool(int, int, int)>& test) {
        int n = 0;
        const int bpp = engine::BytesPerPixel(image.format);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.Row(y) + x * bpp;
                n += test(p[0], p[1], p[2]);
            }
        }
        return n;
    }
    // Pixels of the saved picture in the camera picture's magenta.
    static int MagentaPixels(const engine::Image& image) {
        return PixelsWhere(image, [](int r, int g, int b) { return r > 200 && g < 60 && b > 200; });
    }
    // Pixels near the camera picture's background blue (40, 90, 200).
    static int BackgroundPixels(const engine::Image& image) {
        return PixelsWhere(image, [](int r, int g, int b) {
            return std::abs(r - 40) < 30 && std::abs(g - 90) < 30 && std::abs(b - 200) < 30;
        });
    }

    // The picture page's time-lapse of the picture just saved: the haircut plays again in the
    // picture while a bar fills, ends on the saved look and is kept beside the picture.
    void MakeTheTimeLapse(const engine::Image& saved) {
        const std::string picture = ShownPicture();
        ASSERT_TRUE(fs::exists(game::GroomingRecordFile::PathFor(picture))) << "the grooming is kept beside the picture";
        ASSERT_TRUE(Find("UI Root/GallerySingle/TimeLapseButton").activeInHierarchy());
        Tap("UI Root/GallerySingle/TimeLapseButton");
        game::TimeLapse& lapse = *game::TimeLapse::sInst;
        ASSERT_TRUE(lapse.Working());
        Step(20);
        EXPECT_TRUE(lapse.bar->activeInHierarchy()) << "a bar shows the work";
        const float early = lapse.Progress();
        if (!shots_.empty()) engine().GetModule<engine::RenderSystem>()->SaveScreenshot((fs::path(shots_) / "13a_time_lapse.png").string());
        ASSERT_TRUE(RunUntil([&lapse] { return !lapse.Working(); }, 30));
        EXPECT_GT(early, 0.0f);
        EXPECT_LT(early, 1.0f);
        EXPECT_FALSE(lapse.bar->activeInHierarchy());
        const fs::path made = game::TimeLapse::PathFor(picture);
        ASSERT_TRUE(fs::exists(made)) << console_.All();
        EXPECT_GE(AnimationFrames(made), 10) << "an animated picture of the haircut";
        const ImageDifference difference = Compare(lapse.lastFrame(), saved);
        if (!shots_.empty()) {
            engine::ImageFile::WriteBytes((fs::path(shots_) / "13b_time_lapse_last_frame.png").string(),
                                          engine::PngCodec::Encode(lapse.lastFrame()));
        }
        std::cout << "[ time-lapse ] " << fs::file_size(made) << " bytes; its last frame against the saved picture: "
                  << difference.share * 100 << "% of pixels apart, by " << difference.mean << " levels on average\n";
        EXPECT_LT(difference.share, 0.01) << "the replay ends on the saved look";
        EXPECT_LT(difference.mean, 1.0);
        EXPECT_EQ(game::GalleryManager::sInst->mainImage->mainTexture, game::GalleryManager::sInst->currentImage)
            << "the page shows the picture again";
    }
    static std::string ShownPicture() {
        const game::GalleryBrowser* browser = engine::GameObject::Find("UI Root/GallerySingle")->GetComponent<game::GalleryBrowser>();
        return browser->album().Pictures().at(browser->shown()).path;
    }
    // The frames of an animated WebP file, counted by their chunks.
    static int AnimationFrames(const fs::path& file) {
        const auto bytes = engine::ImageFile::ReadBytes(file.string());
        if (!bytes || bytes->size() < 12 || std::string(bytes->begin(), bytes->begin() + 4) != "RIFF") return 0;
        const std::string text(bytes->begin(), bytes->end());
        int frames = 0;
        for (std::size_t at = text.find("ANMF"); at != std::string::npos; at = text.find("ANMF", at + 4)) ++frames;
        return frames;
    }
    // How far two pictures of one size are apart: the share of pixels with a channel more
    // than 24 levels apart, and the mean difference of a channel.
    struct ImageDifference {
        double share = 1.0;
        double mean = 255.0;
    };
    static ImageDifference Compare(const engine::Image& a, const engine::Image& b) {
        if (a.width != b.width || a.height != b.height || a.empty()) return {};
        const int bppA = engine::BytesPerPixel(a.format), bppB = engine::BytesPerPixel(b.format);
        long over = 0, pixels = 0;
        double sum = 0.0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const std::uint8_t* p = a.Row(y) + x * bppA;
                const std::uint8_t* q = b.Row(y) + x * bppB;
                int largest = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(p[c] - q[c]);
                    sum += d;
                    largest = std::max(largest, d);
                }
                over += largest > 24;
                ++pixels;
            }
        }
        return {static_cast<double>(over) / static_cast<double>(pixels), sum / (3.0 * static_cast<double>(pixels))};
    }

    // Title, help, the photo: on to the row of heads.
    void OpenTheHeads() {
        ASSERT_TRUE(RunUntilPage(game::EP_TITLE));
        Tap("UI Root/Title/PlayButton");
        ASSERT_TRUE(RunUntilPage(game::EP_HELP));
        Tap("UI Root/Help/OkButton");
        ASSERT_TRUE(RunUntil([] { return game::CaptureManager::sInst->isFrontCamReady(); }));
        ASSERT_TRUE(RunUntilPage(game::EP_CAPTURE));
        Tap("UI Root/Capture/TakeButton");
        Step(8);
        Tap("UI Root/Capture/UseButton");
        ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
    }

    std::string facePicture_;
    std::string pictures_;
    std::string shots_;
    bool mouse_ = false;
};

TEST_F(PlayThroughTest, AChildPlaysTheWholeGame) {
    // Title.
    ASSERT_TRUE(RunUntilPage(game::EP_TITLE));
    Shot("01_title");

    // Play: the capture page, and on this first visit the help page over it.
    Tap("UI Root/Title/PlayButton");
    ASSERT_TRUE(RunUntilPage(game::EP_HELP));
    EXPECT_EQ(Nav().lastPage, game::EP_CAPTURE);
    EXPECT_TRUE(Find("UI Root/Capture").activeSelf()) << "help lies over the capture page";
    Shot("02_help");

    // Closing help starts the camera; the picture file arrives as the camera's frames.
    Tap("UI Root/Help/OkButton");
    ASSERT_TRUE(RunUntil([] { return game::CaptureManager::sInst->isFrontCamReady(); }));
    ASSERT_TRUE(RunUntilPage(game::EP_CAPTURE));
    EXPECT_TRUE(Find("UI Root/Capture/TakeButton").activeSelf());
    Shot("03_capture");

    // Take: the photo, a flash; the photo stays in the frame under the face guide. The
    // magenta oval is no face the finder knows: it starts centred, and says so once.
    console_.Clear();
    Tap("UI Root/Capture/TakeButton");
    game::CaptureManager& capture = *game::CaptureManager::sInst;
    ASSERT_NE(capture.lastCapture, nullptr);
    EXPECT_EQ(console_.Count("no face found"), 1);
    EXPECT_EQ(capture.Placement(), game::FacePlacement{});
    Step(8);
    EXPECT_EQ(Nav().currentPage, game::EP_CAPTURE);
    EXPECT_EQ(engine::GameObject::Find("UI Root/Barber"), nullptr) << "one page at a time";
    EXPECT_TRUE(Find("UI Root/Capture/UseButton").activeSelf());
    Shot("04_photo_taken");
    Tap("UI Root/Capture/UseButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
    EXPECT_EQ(engine::GameObject::Find("UI Root/Capture"), nullptr) << "the heads' page never lies over the photo's";
    game::AvatarSelector& selector = *game::AvatarSelector::sInst;
    ASSERT_EQ(selector.faces.size(), kHeads);
    for (const auto& head : selector.faces) {
        const auto& face = head->GetComponent<engine::Renderer>()->drawingMaterial().mainTexture;
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face, capture.lastCapture) << "the face cut out of the photo, not the photo";
    }
    Step(30);
    ASSERT_EQ(selector.activeHead.Get(), selector.faces[0].Get());
    Shot("05_heads");

    // Drag the row to the left: the next head comes to the middle and takes the wool.
    const engine::Vector2 middle = ScreenOf(*selector.faces[0]);
    Drag(middle, {middle.x - 300, middle.y}, 20);
    ASSERT_TRUE(RunUntil([&selector] { return selector.activeHead.Get() == selector.faces[1].Get(); }, 3));
    Step(60);
    EXPECT_NEAR(ScreenOf(*selector.faces[1]).x, middle.x, 3.0f) << "the chosen head is centred";
    Shot("06_heads_dragged");

    // Choose it: the tray slides in, the other heads go.
    Tap("UI Root/Barber/HeadChoice/ChooseButton");
    EXPECT_EQ(game::BarberManager::sInst->state, game::EBS_BARBERING);
    for (std::size_t i = 0; i < kHeads; ++i) EXPECT_EQ(selector.faces[i]->activeSelf(), i == 1);
    Step(40);
    Shot("07_grooming");

    // Every tool, as a child tries it: each shows on the first stroke.
    const int full = AttachedTufts();  // the wool as it grows back after an undo
    ChooseTool("Scissors");
    Stroke();
    const int snipped = full - AttachedTufts();
    EXPECT_GT(snipped, 10) << "the scissors trim on the first stroke";

    ChooseTool("Comb");
    auto looks = Looks();
    Stroke();
    const int combed = Combed(looks);
    EXPECT_GT(combed, 20) << "the comb bends the wool on the first stroke";

    ChooseTool("Colour2");
    looks = Looks();
    Stroke();
    const int dyed = Dyed(looks);
    EXPECT_GT(dyed, 20) << "the dye colours the wool on the first stroke";
    Shot("08_dyed");

    ChooseTool("Dryer");
    looks = Looks();
    Stroke();
    const int dried = Fluffed(looks);
    EXPECT_GT(dried, 20) << "the dryer puffs the wool up on the first stroke";
    EXPECT_GT(Combed(looks), 20) << "and blows it over";
    ChooseTool("Curler");
    looks = Looks();
    Stroke();
    const int curled = Combed(looks);
    EXPECT_GT(curled, 20) << "the curler rolls the wool on the first stroke";
    ChooseTool("Glitter");
    looks = Looks();
    Stroke();
    const int glittered = Glittered(looks);
    EXPECT_GT(glittered, 20) << "the glitter sticks on the first stroke";
    Shot("08b_dried_curled_glittered");
    for (const char* pattern : {"Rainbow", "Stripes", "Dots"}) {
        ChooseTool(pattern);
        looks = Looks();
        Stroke();
        EXPECT_GT(Dyed(looks), 20) << pattern << " colours the wool on the first stroke";
        Shot(std::string("08c_") + pattern);
    }

    ChooseTool("Clippers");
    const int shaveStrokes = StrokesUntil([full] { return AttachedTufts() < full / 5; });
    EXPECT_LE(shaveStrokes, 6) << "the clippers shave the head in a few strokes";
    Shot("09_shaved");

    ChooseTool("Grower");
    const int growStrokes = StrokesUntil([full] { return AttachedTufts() > full * 4 / 5; });
    EXPECT_LE(growStrokes, 6) << "the grower brings the wool back in a few strokes";

    ChooseTool("Shampoo");
    EXPECT_TRUE(game::GameManager::sInst->lockInput) << "the wash holds the tools off";
    Step(30);
    Shot("10_wash");
    ASSERT_TRUE(RunUntil([] { return !game::GameManager::sInst->lockInput; }, 6));
    std::cout << "[ strokes ] of " << full << " tufts: the first stroke snips " << snipped << ", combs " << combed
              << ", dyes " << dyed << ", dries " << dried << ", curls " << curled << ", glitters " << glittered
              << "; the clippers shave to a fifth in " << shaveStrokes
              << ", the grower regrows four fifths in " << growStrokes << "\n";

    // The blue arrow takes back one stroke at a time.
    const int washed = AttachedTufts();
    ChooseTool("Scissors");
    Stroke();
    const int snippedAgain = AttachedTufts();
    ASSERT_LT(snippedAgain, washed);
    ChooseTool("Clippers");
    Stroke();
    ASSERT_LT(AttachedTufts(), snippedAgain);
    Tap("UI Root/Barber/Controls/Tray/UndoButton");
    Step(2);
    EXPECT_EQ(AttachedTufts(), snippedAgain) << "the clippers' stroke is taken back";
    Shot("11_undone_one_stroke");
    Tap("UI Root/Barber/Controls/Tray/UndoButton");
    Step(2);
    EXPECT_EQ(AttachedTufts(), washed) << "and then the scissors'";

    // Starting again, with its confirmation: the wool is whole again.
    ChooseTool("Clippers");
    Stroke();
    ASSERT_LT(AttachedTufts(), full);
    Tap("UI Root/Barber/Controls/Tray/StartAgainButton");
    ASSERT_TRUE(RunUntilPage(game::EP_UNDO_CONFIRM));
    Shot("12_undo_confirm");
    Tap("UI Root/UndoConfirm/YesButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
    EXPECT_EQ(AttachedTufts(), full);

    // A short trim, then the head is dressed: the pieces' tab, a top hat and a bow dragged
    // on, the hat made bigger with a second finger, a star dragged on and taken back.
    ChooseTool("Scissors");
    Stroke();
    const int trimmed = AttachedTufts();
    DressTheHead();
    Shot("12b_dressed");
    Tap("UI Root/Barber/Controls/Tray/SaveButton");
    ASSERT_TRUE(RunUntilPage(game::EP_GALLERY_SINGLE));
    const fs::path data = engine::Application::persistentDataPath();
    auto saved = engine::ImageFile::Load(game::BarberManager::defaultScreenshotLocation);
    ASSERT_TRUE(saved.has_value());
    int dated = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string file = entry.path().filename().string();
        dated += file.starts_with("KLP_") && file.ends_with(".png");
    }
    EXPECT_EQ(dated, 1);
    // Between 15% and 80% of the height at 3 : 4 (468 x 624 on a 540 x 960 screen).
    const engine::Rect rect = game::BarberManager::CaptureRect(engine::Screen::width(), engine::Screen::height(),
                                                               0.15f, 0.80f, 0.75f);
    // At least that, grown in proportion where the wool reaches out of it.
    EXPECT_GE(saved->width, static_cast<int>(rect.width));
    EXPECT_GE(saved->height, static_cast<int>(rect.height));
    EXPECT_NEAR(static_cast<float>(saved->width) / static_cast<float>(saved->height), 0.75f, 0.01f);
    EXPECT_GT(MagentaPixels(*saved), 2000) << "the saved picture shows the photo as the face";
    EXPECT_EQ(BackgroundPixels(*saved), 0) << "nothing of the photo's background round the face";
    EXPECT_GT(HatPixels(*saved), 1500) << "the saved picture shows the top hat";
    int copies = 0;
    for (const auto& entry : fs::recursive_directory_iterator(pictures_)) copies += entry.path().extension() == ".png";
    EXPECT_EQ(copies, 1) << "a copy in the player's Pictures folder";
    Step(20);
    Shot("13_saved_picture");
    MakeTheTimeLapse(*saved);

    // Share it: a quick double tap brings the grown-up gate once (the second tap lands on
    // its veil); the grown-up reads the words, taps the numbers, and the picture goes once.
    console_.Clear();
    Tap("UI Root/GallerySingle/ShareButton");
    Tap("UI Root/GallerySingle/ShareButton");
    ASSERT_TRUE(game::GrownUpGate::IsOpen());
    Step(20);
    Shot("13b_grown_up_gate");
    for (int digit : ReadGateAsGrownUp(*game::GrownUpGate::sInst)) Tap("UI Root/GrownUpGate/Key" + std::to_string(digit));
    EXPECT_FALSE(game::GrownUpGate::IsOpen());
    ASSERT_TRUE(RunUntil([this] { return console_.Contains("Share Sheet was closed. Result code: Done"); }));
    int shared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(pictures_)) shared += entry.path().extension() == ".jpg";
    EXPECT_EQ(shared, 1) << "one tap, one share";
    int sharedLapses = 0;
    for (const auto& entry : fs::recursive_directory_iterator(pictures_)) sharedLapses += entry.path().extension() == ".webp";
    EXPECT_EQ(sharedLapses, 1) << "the time-lapse goes with the picture";

    // Back to the same groomed head.
    Tap("UI Root/GallerySingle/BackButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
    EXPECT_EQ(game::BarberManager::sInst->state, game::EBS_BARBERING);
    EXPECT_EQ(AttachedTufts(), trimmed);
    EXPECT_TRUE(selector.faces[1]->activeSelf());

    // The album: a look saved on an earlier day lies in the folder too (copied there, with no
    // thumbnail yet). A second save; the picture page shows it with the older ones beside it.
    const fs::path earlier = data / "KLP_2026-06-01_10-00-00.png";
    fs::copy_file(game::BarberManager::defaultScreenshotLocation, earlier);
    fs::last_write_time(earlier, fs::file_time_type::clock::now() - std::chrono::hours(24));
    ChooseTool("Rainbow");
    Stroke();
    Tap("UI Root/Barber/Controls/Tray/SaveButton");
    ASSERT_TRUE(RunUntilPage(game::EP_GALLERY_SINGLE));
    Step(20);
    auto* browser = Find("UI Root/GallerySingle").GetComponent<game::GalleryBrowser>();
    const int saves = static_cast<int>(browser->album().Pictures().size());
    EXPECT_GE(saves, 2) << "the earlier day's picture and today's";
    EXPECT_EQ(browser->shown(), 0) << "the newest first";
    EXPECT_TRUE(fs::exists(data / game::PictureAlbum::kThumbFolder / earlier.filename())) << "its thumbnail made";
    Shot("13c_album");
    const std::shared_ptr<engine::Texture> newest = game::GalleryManager::sInst->currentImage;
    const engine::Vector2 picture = ScreenOf(Find("UI Root/GallerySingle/Image"));
    const float swipe = 0.3f * static_cast<float>(engine::Screen::width());
    Drag(picture + engine::Vector2{swipe / 2, 0}, picture - engine::Vector2{swipe / 2, 0}, 12);
    EXPECT_EQ(browser->shown(), 1) << "a swipe to the left brings an older picture";
    EXPECT_NE(game::GalleryManager::sInst->currentImage, newest);
    Tap("UI Root/GallerySingle/NewerButton");
    EXPECT_EQ(browser->shown(), 0);
    EXPECT_EQ(game::GalleryManager::sInst->currentImage->width(), newest->width());

    // A grown-up deletes the oldest picture, behind the gate.
    while (browser->shown() + 1 < saves) Tap("UI Root/GallerySingle/OlderButton");
    ASSERT_EQ(browser->album().Pictures()[browser->shown()].path, earlier.string());
    Tap("UI Root/GallerySingle/DeleteButton");
    ASSERT_TRUE(game::GrownUpGate::IsOpen());
    Step(20);
    for (int digit : ReadGateAsGrownUp(*game::GrownUpGate::sInst)) Tap("UI Root/GrownUpGate/Key" + std::to_string(digit));
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_EQ(static_cast<int>(browser->album().Pictures().size()), saves - 1);
    Tap("UI Root/GallerySingle/BackButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));

    // Home, with its confirmation: the title again.
    Tap("UI Root/NavBar/HomeButton");
    ASSERT_TRUE(RunUntilPage(game::EP_HOME_CONFIRM));
    Shot("14_home_confirm");
    Tap("UI Root/HomeConfirm/YesButton");
    ASSERT_TRUE(RunUntilPage(game::EP_TITLE));
    EXPECT_FALSE(Nav().Page(game::EP_BARBER)->gameObject()->activeSelf());
    Step(20);
    Shot("15_title_again");
}

// A short grooming saved, then the time-lapse's faults on the picture page: a full disk loses
// the time-lapse alone (the picture and its grooming stay as they were, no partial file is
// left), and a grooming record that is damaged or huge is skipped with one line, the button
// hidden.
TEST_F(PlayThroughTest, TimeLapseFaultsKeepThePicture) {
    ASSERT_NO_FATAL_FAILURE(OpenTheHeads());
    Step(30);
    Tap("UI Root/Barber/HeadChoice/ChooseButton");
    Step(40);
    ChooseTool("Scissors");
    Stroke();
    ChooseTool("Colour2");
    Stroke();
    Tap("UI Root/Barber/Controls/Tray/SaveButton");
    ASSERT_TRUE(RunUntilPage(game::EP_GALLERY_SINGLE));
    Step(20);
    const std::string picture = ShownPicture();
    const std::string record = game::GroomingRecordFile::PathFor(picture);
    auto bytes = [](const std::string& path) { return engine::ImageFile::ReadBytes(path).value_or(std::vector<std::uint8_t>{}); };
    const auto pictureBytes = bytes(picture), recordBytes = bytes(record);
    ASSERT_FALSE(pictureBytes.empty());
    ASSERT_FALSE(recordBytes.empty());
    game::TimeLapse& lapse = *game::TimeLapse::sInst;

    console_.Clear();
    {
        const FileSizeLimit fullDisk(4096);  // far less than a time-lapse
        Tap("UI Root/GallerySingle/TimeLapseButton");
        ASSERT_TRUE(RunUntil([&lapse] { return !lapse.Working(); }, 30));
    }
    EXPECT_EQ(console_.Count("TimeLapse: the time-lapse was not saved"), 1) << console_.All();
    EXPECT_FALSE(fs::exists(game::TimeLapse::PathFor(picture)));
    EXPECT_EQ(bytes(picture), pictureBytes) << "the picture stays as it was";
    EXPECT_EQ(bytes(record), recordBytes);
    for (const auto& entry : fs::directory_iterator(fs::path(picture).parent_path())) {
        EXPECT_FALSE(entry.path().string().ends_with(engine::DurableFile::kPartSuffix)) << entry.path();
    }
    EXPECT_FALSE(game::GameManager::sInst->lockInput) << "the page works again";
    EXPECT_TRUE(Find("UI Root/GallerySingle/TimeLapseButton").activeInHierarchy()) << "and can try again";

    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"damaged", [&] { std::ofstream(record, std::ios::binary) << "WOOLGROM but no more"; }},
        {"huge", [&] { fs::resize_file(record, game::GroomingRecordFile::kMaxBytes + 1); }},
    };
    for (const Case& c : cases) {
        c.spoil();
        console_.Clear();
        Tap("UI Root/GallerySingle/BackButton");  // the page comes up again and looks at the record
        ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
        Tap("UI Root/Barber/Controls/Tray/SaveButton");
        ASSERT_TRUE(RunUntilPage(game::EP_GALLERY_SINGLE));
        Step(5);
        // Each new save wrote a good record of its own; the spoiled one is an older picture's.
        for (int older = 0; older < 3 && ShownPicture() != picture; ++older) Tap("UI Root/GallerySingle/OlderButton");
        ASSERT_EQ(ShownPicture(), picture) << c.what;
        EXPECT_EQ(console_.Count("TimeLapse: skipping a grooming record"), 1) << c.what << "\n" << console_.All();
        EXPECT_EQ(engine::GameObject::Find("UI Root/GallerySingle/TimeLapseButton"), nullptr) << c.what;
        EXPECT_EQ(bytes(picture), pictureBytes) << c.what;
    }
}

// Each head, with its own kind of wool, chosen as a child would (sliding the row until it is
// in the middle) and groomed with every tool, then undone and saved.
// A real portrait as the camera's picture: the photo starts with her face in the guide, eyes
// on its eye line; two fingers pinch it larger, the mouse wheel makes it smaller again, and
// the heads wear what the guide shows.
TEST_F(PlayThroughTest, APortraitStartsWithItsFaceInTheGuideAndTheFingersPlaceIt) {
    device_.cameraPicture = std::string(WOOL_SOURCE_DIR) + "/tests/engine/image/data/astronaut.png";
    Restart();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
    ASSERT_TRUE(RunUntilPage(game::EP_TITLE));
    Tap("UI Root/Title/PlayButton");
    ASSERT_TRUE(RunUntilPage(game::EP_HELP));
    Tap("UI Root/Help/OkButton");
    ASSERT_TRUE(RunUntil([] { return game::CaptureManager::sInst->isFrontCamReady(); }));
    ASSERT_TRUE(RunUntilPage(game::EP_CAPTURE));
    console_.Clear();
    Tap("UI Root/Capture/TakeButton");
    game::CaptureManager& capture = *game::CaptureManager::sInst;
    ASSERT_NE(capture.lastCapture, nullptr);
    EXPECT_FALSE(console_.Contains("no face found"));
    const engine::Texture& photo = *capture.lastCapture;
    const auto face = engine::FaceFinder::Find(photo.GetPixels32(), photo.width(), photo.height());
    ASSERT_TRUE(face.has_value());
    const game::FacePlacement found = capture.Placement();
    const float eyes = face->yMax() - game::FacePlacement::kBoxEyes * face->height;
    EXPECT_NEAR(found.centre.y + game::FaceOval::kEyeLine * found.height, eyes, 0.01f) << "her eyes on the eye line";
    EXPECT_NEAR(found.centre.x, face->center().x, 0.01f);
    EXPECT_NEAR(found.height, game::FacePlacement::AroundFace(*face).height, 0.01f);
    Step(8);
    Shot("portrait_placed");

    // Two fingers either side of the frame's middle move apart to twice their distance.
    const engine::Vector2 middle = ScreenOf(Find("UI Root/Capture/Photo"));
    Input().TouchDown(0, {middle.x - 40, middle.y});
    Input().TouchDown(1, {middle.x + 40, middle.y});
    Step(2);
    for (int i = 1; i <= 10; ++i) {
        const float half = 40.0f + 4.0f * static_cast<float>(i);
        Input().TouchMove(0, {middle.x - half, middle.y});
        Input().TouchMove(1, {middle.x + half, middle.y});
        Step();
    }
    Input().TouchUp(0, {middle.x - 80, middle.y});
    Input().TouchUp(1, {middle.x + 80, middle.y});
    Step(30);
    const game::FacePlacement pinched = capture.Placement();
    EXPECT_NEAR(pinched.height, found.height / 2.0f, 0.05f * found.height) << "the photo shows twice as large";

    // One step of the mouse wheel towards the player: a little smaller again.
    Input().MouseWheel({0, -1});
    Step(2);
    EXPECT_NEAR(capture.Placement().height, pinched.height * game::CaptureManager::kWheelZoom, 0.01f * pinched.height);

    // A finger drags the photo to the right: the guide sees more of its left; dragged far, the
    // photo stops where its left edge meets the frame's.
    const float before = capture.Placement().centre.x;
    Drag(middle, {middle.x + 40, middle.y}, 20);
    Step(30);  // any drift after the finger lifts dies away
    const float dragged = capture.Placement().centre.x;
    EXPECT_LT(dragged, before - 0.01f);
    Drag(middle, {middle.x + 400, middle.y}, 20);
    Step(30);
    EXPECT_LT(capture.Placement().centre.x, dragged);
    // The guide's middle is then half the frame's width from the photo's left edge.
    const float photoWidth = 0.75f / capture.Placement().height;  // in frames: the guide is 0.75 of one
    EXPECT_NEAR(capture.Placement().centre.x, 0.5f / photoWidth, 0.01f);

    Tap("UI Root/Capture/UseButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
    Step(30);
    Shot("portrait_heads");
}

class PlayThroughHeadTest : public PlayThroughTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlayThroughHeadTest, EveryToolUndoAndSaveWorkOnTheHead) {
    const int head = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenTheHeads());
    game::AvatarSelector& selector = *game::AvatarSelector::sInst;
    ASSERT_EQ(selector.faces.size(), kHeads);
    game::HairManager& hair = *game::HairManager::sInst;
    ASSERT_EQ(hair.styles.size(), kHeads);
    Step(30);
    for (int i = 0; i < head; ++i) {
        const engine::Vector2 middle = ScreenOf(*selector.activeHead);
        Drag(middle, {middle.x - 300, middle.y}, 20);
        ASSERT_TRUE(RunUntil([&selector, i] { return selector.activeHead.Get() == selector.faces[i + 1].Get(); }, 3));
        Step(60);  // the row settles with the head in the middle
    }
    EXPECT_EQ(hair.style(), hair.styles[head].Get()) << "the wool takes the centred head's style";
    Tap("UI Root/Barber/HeadChoice/ChooseButton");
    ASSERT_EQ(game::BarberManager::sInst->state, game::EBS_BARBERING);
    Step(40);
    Shot("head_" + std::to_string(head + 1));
    for (const auto& f : hair.folicles) {
        ASSERT_EQ(f->GetTuft(0)->SpriteRenderer()->sprite, hair.GetWoolSprite(f->GetTuft(0)->size));
    }

    const int full = AttachedTufts();
    ChooseTool("Scissors");  // they take a lock's outermost tuft: long wool may need a second stroke
    const int trimStrokes = StrokesUntil([full] { return full - AttachedTufts() > 5; });
    EXPECT_LE(trimStrokes, 3) << "the scissors trim";
    std::cout << "[ head " << head + 1 << " ] " << full << " tufts; the scissors trim in " << trimStrokes
              << " stroke(s), " << full - AttachedTufts() << " tufts\n";
    ChooseTool("Comb");
    auto looks = Looks();
    Stroke();
    EXPECT_GT(Combed(looks), 10) << "the comb bends the wool";
    ChooseTool("Colour4");
    looks = Looks();
    Stroke();
    EXPECT_GT(Dyed(looks), 10) << "the dye colours the wool";
    ChooseTool("Dryer");
    looks = Looks();
    Stroke();
    EXPECT_GT(Fluffed(looks), 10) << "the dryer puffs the wool up";
    ChooseTool("Curler");
    looks = Looks();
    Stroke();
    EXPECT_GT(Combed(looks), 10) << "the curler rolls the wool";
    ChooseTool("Glitter");
    looks = Looks();
    Stroke();
    EXPECT_GT(Glittered(looks), 10) << "the glitter sticks";
    ChooseTool("Clippers");
    EXPECT_LE(StrokesUntil([full] { return AttachedTufts() < full / 3; }), 8) << "the clippers shave";
    ChooseTool("Grower");
    EXPECT_LE(StrokesUntil([full] { return AttachedTufts() > full * 2 / 3; }), 8) << "the grower regrows";
    ChooseTool("Shampoo");
    ASSERT_TRUE(RunUntil([] { return !game::GameManager::sInst->lockInput; }, 6));
    const int washed = AttachedTufts();
    ChooseTool("Clippers");
    Stroke();
    ASSERT_LT(AttachedTufts(), washed);
    Tap("UI Root/Barber/Controls/Tray/UndoButton");
    Step(2);
    EXPECT_EQ(AttachedTufts(), washed) << "the undo takes the stroke back";
    Stroke();
    Tap("UI Root/Barber/Controls/Tray/StartAgainButton");
    ASSERT_TRUE(RunUntilPage(game::EP_UNDO_CONFIRM));
    Tap("UI Root/UndoConfirm/YesButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
    EXPECT_EQ(AttachedTufts(), full) << "starting again grows the head's own wool back";
    EXPECT_EQ(hair.style(), hair.styles[head].Get());
    Tap("UI Root/Barber/Controls/Tray/SaveButton");
    ASSERT_TRUE(RunUntilPage(game::EP_GALLERY_SINGLE));
    auto saved = engine::ImageFile::Load(game::BarberManager::defaultScreenshotLocation);
    ASSERT_TRUE(saved.has_value());
    EXPECT_GT(MagentaPixels(*saved), 2000) << "the saved picture shows the photo as the face";
    EXPECT_EQ(BackgroundPixels(*saved), 0) << "nothing of the photo's background round the face";
}

INSTANTIATE_TEST_SUITE_P(EveryHead, PlayThroughHeadTest, ::testing::Range(0, static_cast<int>(kHeads)));

}  // namespace
}  // namespace wooltest
