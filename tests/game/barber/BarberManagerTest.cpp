#include "game/barber/BarberManager.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "tests/game/barber/HeadRowFixture.h"
#include "engine/application/Application.h"
#include "engine/image/ImageFile.h"
#include "engine/native/PhotoGallery.h"
#include "engine/native/UserFolders.h"
#include "game/barber/CaptureManager.h"
#include "game/barber/FaceCutout.h"
#include "game/shell/base/GalleryManager.h"
#include "game/shell/base/Global.h"
#include "ui/input/UIButton.h"
#include "ui/tween/TweenPosition.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using game::BarberManager;

// The clips are fractions of the screen height and the expected rectangle is in pixels, with y
// equal to (1 - bottomClip) x screenHeight.
struct RectCase {
    int screenWidth, screenHeight;
    float topClip, bottomClip, aspectRatio;
    engine::Rect expected;
};

class CaptureRectTest : public ::testing::TestWithParam<RectCase> {};

// Centred, between the clips, both sides rounded down to multiples of 4; the ratio uses the
// height before rounding, y stays fractional, and the sums are single precision.
TEST_P(CaptureRectTest, CentresThePictureBetweenTheClips) {
    const RectCase& c = GetParam();
    const engine::Rect r = BarberManager::CaptureRect(c.screenWidth, c.screenHeight, c.topClip, c.bottomClip, c.aspectRatio);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// In the first case the height is 0.75 x 1920 = 1440 and a ratio of 1 would need the same width,
// so the width stops at the screen's 1080. In the third, 0.75 x 1334 = 1000.5 becomes 1000, the
// width becomes 748, and x is (750 - 748) / 2 = 1. In the last, 0.9f - 0.1f falls just under 0.8,
// so the height misses 1536 and rounds down to 1532; the width likewise becomes 764 instead of
// 768.
INSTANTIATE_TEST_SUITE_P(Screens, CaptureRectTest,
                         ::testing::Values(RectCase{1080, 1920, 0.125f, 0.875f, 1.0f, {0, 240, 1080, 1440}},
                                           RectCase{1080, 1920, 0.25f, 0.75f, 1.0f, {60, 480, 960, 960}},
                                           RectCase{750, 1334, 0.125f, 0.875f, 0.75f, {1, 166.75f, 748, 1000}},
                                           RectCase{1080, 1920, 0.1f, 0.9f, 0.5f, {158, (1.0f - 0.9f) * 1920.0f, 764, 1532}}));

// The picture's rectangle on a 540 x 960 screen (468 x 624 at 3 : 4) grown to hold the wool:
// the grown one covers the wool on the screen and the old rectangle, keeps 3 : 4 (to the
// rounding) while the screen has room for it, stays on the screen, and is no larger than it
// must be.
TEST(GrowToCoverTest, TheRectangleGrowsToHoldTheWoolKeepingItsProportionsOnTheScreen) {
    const engine::Rect frame = BarberManager::CaptureRect(540, 960, 0.15f, 0.80f, 0.75f);
    struct Case {
        const char* what;
        engine::Rect wool;
        bool grows;
        bool keepsRatio = true;
    };
    const std::vector<Case> cases = {
        {"wool inside the picture", {100, 300, 300, 300}, false},
        {"no wool", {}, false},
        {"a tall hairdo over the top", {120, 300, 300, 600}, true},
        {"curls out at both sides", {10, 300, 520, 300}, true},
        {"wool past the screen's top", {100, 300, 300, 700}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Rect r = BarberManager::GrowToCover(frame, c.wool, 540, 960);
        EXPECT_EQ(r.width > frame.width, c.grows);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, 540);
        EXPECT_LE(r.y + r.height, 960);
        EXPECT_EQ(static_cast<int>(r.width) % 4, 0);
        EXPECT_EQ(static_cast<int>(r.height) % 4, 0);
        if (c.keepsRatio) {
            EXPECT_NEAR(r.width / r.height, 0.75f, 0.01f);
        }
        const float top = std::min(960.0f, c.wool.y + c.wool.height);
        if (c.grows) {
            EXPECT_LE(r.y, c.wool.y);
            EXPECT_GE(r.y + r.height, top) << "the top of the wool is in";
        }
        const float wanted = std::max(c.wool.y + c.wool.height, frame.y + frame.height) - std::min(c.wool.y, frame.y);
        if (c.grows && c.keepsRatio) {
            EXPECT_LE(r.height, std::max(wanted, c.wool.width / 0.75f) + 8) << "no larger than it must be";
        }
        if (c.grows) {
            EXPECT_GE(r.x + r.width, std::min(frame.x + frame.width, c.wool.x + c.wool.width) - 4);
        }
    }
}

// A local date and time as the clock gives it (month 0..11, years since 1900).
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    // The fields are filled in by hand, so no time zone or daylight saving rule of the test
    // machine enters. Those not set below, such as the weekday, stay zero.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(BarberFileNameTest, TheDatedNameUsesTheLocalTimeOnA24HourClock) {
    // Single digits are padded to two, which keeps the names equally long and makes them sort by
    // time.
    EXPECT_EQ(BarberManager::DatedFileName(LocalTime(2026, 1, 5, 9, 3, 7)), "KLP_2026-01-05_09-03-07.png");
    EXPECT_EQ(BarberManager::DatedFileName(LocalTime(2026, 12, 23, 21, 45, 59)), "KLP_2026-12-23_21-45-59.png");
}

// The barber page with its row of heads, the tools, the tray and the buttons.
class BarberManagerTest : public HeadRowFixture {
protected:
    void SetUp() override {
        HeadRowFixture::SetUp();
        // Three strands, so the tests can cut folicles[0] or folicles[1] and compare lengths.
        MakeHair({{-30, 40}, {0, 60}, {30, 40}});
        MakeTools();
        auto* page = engine::GameObject::Create("BarberPage");
        // The page stays inactive while its component is added and its references are filled in,
        // so the manager becomes active with its tray, buttons and overlays already in place.
        page->SetActive(false);
        barber = page->AddComponent<BarberManager>();
        barber->toolTable = engine::GameObject::Create("Tray", page->transform());
        barber->toolTable->AddComponent<ui::TweenPosition>();
        for (auto* slot : {&barber->undoButton, &barber->saveButton, &barber->undoAvatarSelectButton}) {
            *slot = engine::GameObject::Create("Button", page->transform());
            (*slot)->AddComponent<ui::UIButton>();
        }
        barber->photoOverlays = engine::GameObject::Create("PhotoOverlays", page->transform());
        barber->nonPhotoOverlays = engine::GameObject::Create("Controls", page->transform());
        barber->avatarSelectorPage = engine::GameObject::Create("HeadChoice", page->transform());
        page->SetActive(true);
        auto* capturePage = engine::GameObject::Create("CapturePage");
        capture = capturePage->AddComponent<game::CaptureManager>();
        MakeRow(4);
        // The row is made after the page is active, so this reference is set late; it has to be
        // there before a test calls InitPage.
        barber->avatarSelectorPanel = selector->gameObject();
        Step();  // the row is built
        game::GameManager::sInst->started = true;
    }
    bool Usable(const engine::Ref<engine::GameObject>& button) const {
        return button->GetComponent<ui::UIButton>()->interactable();
    }
    const engine::Material& FaceMaterial(int head) const {
        return selector->faces[head]->GetComponent<engine::Renderer>()->drawingMaterial();
    }
    // Reads the child's own flag, so the answer does not change when the head above it is hidden.
    // The head must have a child of this name, since the result of Find is used unchecked.
    bool DrawnFaceShown(int head) const {
        return selector->faces[head]->transform()->Find(BarberManager::kDrawnFaceName)->gameObject()->activeSelf();
    }

    BarberManager* barber = nullptr;
    game::CaptureManager* capture = nullptr;
};

TEST_F(BarberManagerTest, HelloChoosingAHeadThenGroomingIt) {
    barber->InitPage(false);
    EXPECT_EQ(barber->state, game::EBS_AVATAR_SELECTOR);
    EXPECT_EQ(tools->currentTool, game::ToolManager::ET_SCISSORS);
    EXPECT_FALSE(tools->gameObject()->activeSelf()) << "touches on a head do not groom while choosing";
    EXPECT_FALSE(barber->toolTable->activeSelf());
    EXPECT_FALSE(barber->photoOverlays->activeSelf());
    EXPECT_TRUE(barber->avatarSelectorPage->activeSelf());
    EXPECT_TRUE(view->enabled());
    EXPECT_FALSE(Usable(barber->undoButton));
    EXPECT_FALSE(Usable(barber->saveButton));
    EXPECT_TRUE(Usable(barber->undoAvatarSelectButton));
    EXPECT_TRUE(hair->hairpiece->activeSelf());

    // The centring needs some frames to settle on a head, and SelectAvatar keeps whichever one is
    // active at that moment.
    Step(30);
    ASSERT_NE(selector->activeHead, nullptr) << "the wool sits on the centred head while choosing";
    const engine::GameObject* chosen = selector->activeHead;
    barber->SelectAvatar();
    EXPECT_EQ(barber->state, game::EBS_BARBERING);
    EXPECT_TRUE(tools->gameObject()->activeSelf());
    EXPECT_TRUE(barber->toolTable->activeSelf());
    EXPECT_TRUE(barber->toolTable->GetComponent<ui::TweenPosition>()->enabled()) << "the tray slides in";
    EXPECT_EQ(barber->toolTable->GetComponent<ui::TweenPosition>()->direction(), 1);
    EXPECT_FALSE(view->enabled()) << "the heads can no longer be dragged";
    EXPECT_FALSE(barber->avatarSelectorPage->activeSelf()) << "the choosing controls go";
    EXPECT_TRUE(Usable(barber->undoButton));
    EXPECT_TRUE(Usable(barber->saveButton));
    EXPECT_FALSE(Usable(barber->undoAvatarSelectButton));
    // Exactly the chosen head stays visible; the others are switched off, not destroyed, so faces
    // keeps its size.
    for (const auto& head : selector->faces) EXPECT_EQ(head->activeSelf(), head.Get() == chosen) << head->name();
}

TEST_F(BarberManagerTest, ReturningFromTheSavedPictureKeepsTheGroomedWool) {
    barber->InitPage(false);
    Step(30);
    barber->SelectAvatar();
    // Asserted, because without a real cut the two length comparisons below would prove nothing.
    ASSERT_TRUE(hair->folicles[1]->ChopHair(0, true));
    const int cut = hair->folicles[1]->GetFolicleLength();
    // The argument decides the fate of the wool: true goes straight back to grooming with the cut
    // length, while false further down grows it again.
    barber->InitPage(true);
    EXPECT_EQ(barber->state, game::EBS_BARBERING);
    EXPECT_EQ(hair->folicles[1]->GetFolicleLength(), cut);
    barber->InitPage(false);
    EXPECT_GT(hair->folicles[1]->GetFolicleLength(), cut) << "arriving from the capture page starts with full wool";
}

// Every head wears the face cut out of the photo, whole, each leaning to its own skin at the
// rim; the photo's pixels in the middle stay the photo's.
TEST_F(BarberManagerTest, EveryHeadWearsTheFaceCutOutForItsOwnSkin) {
    selector->skinColours = {{0.9f, 0.7f, 0.6f, 1}, {0.6f, 0.4f, 0.3f, 1}, {0.5f, 0.5f, 0.55f, 1}, {0.95f, 0.7f, 0.3f, 1}};
    const engine::Color32 face{250, 30, 240, 255};
    capture->lastCapture = std::make_shared<engine::Texture>(640, 480);
    capture->lastCapture->SetPixels32(std::vector<engine::Color32>(640 * 480, face));
    barber->InitPage(false);
    constexpr int n = game::FaceCutout::kSize;
    for (int i = 0; i < 4; ++i) {
        const auto& cutout = FaceMaterial(i).mainTexture;
        ASSERT_NE(cutout, nullptr);
        EXPECT_NE(cutout, capture->lastCapture) << "the cut-out, not the photo";
        EXPECT_EQ(cutout->width(), n);
        EXPECT_EQ(FaceMaterial(i).mainTextureScale, (engine::Vector2{1, 1}));
        EXPECT_EQ(FaceMaterial(i).mainTextureOffset, (engine::Vector2{0, 0}));
        const engine::Color middle = cutout->GetPixel32(n / 2, n / 2).ToColor();
        EXPECT_GT(middle.r, 0.9f);
        EXPECT_LT(middle.g, 0.3f) << "the photo's colour in the middle";
        const engine::Color rim = cutout->GetPixel32(n / 2, 3).ToColor();  // just inside the chin
        EXPECT_NEAR(rim.g, selector->skinColours[i].g, 0.05f) << "head " << i << "'s skin at the rim";
        EXPECT_FALSE(DrawnFaceShown(i));
    }
}

// With lastCapture left unset, the head's own renderer is switched off and the drawn child is
// shown in its place. The photo tests expect that child hidden, so one face is seen at a time.
TEST_F(BarberManagerTest, WithoutAPhotoTheHeadsWearTheirDrawnFaces) {
    barber->InitPage(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FaceMaterial(i).mainTexture, nullptr);
        EXPECT_FLOAT_EQ(FaceMaterial(i).mainTextureScale.x, 1.0f) << "no scale without a picture";
        EXPECT_FLOAT_EQ(FaceMaterial(i).mainTextureOffset.x, 0.0f);
        EXPECT_TRUE(DrawnFaceShown(i));
        EXPECT_FALSE(selector->faces[i]->GetComponent<engine::Renderer>()->enabled()) << "no blank quad over it";
    }
}

TEST_F(BarberManagerTest, UndoWhileTheInputIsLockedResetsTheWoolButLeavesTheConfirmation) {
    barber->InitPage(false);
    Step(30);
    barber->SelectAvatar();
    // Measured before the cut, so the last comparison shows a complete regrowth and not just some
    // growth.
    const int full = hair->folicles[0]->GetFolicleLength();
    ASSERT_TRUE(hair->folicles[0]->ChopHair(0, true));
    nav->currentPage = game::EP_UNDO_CONFIRM;
    // The lock stops the change of page but not the regrowth, so the confirmation is still the
    // current page after the call.
    game::GameManager::sInst->lockInput = true;
    barber->UndoBarber();
    EXPECT_EQ(hair->folicles[0]->GetFolicleLength(), full);
    EXPECT_EQ(nav->currentPage, game::EP_UNDO_CONFIRM);
    EXPECT_EQ(barber->state, game::EBS_BARBERING);
}

// Saving on a 540 x 960 screen that the world camera clears to one colour: the picture, both
// files and the gallery copy; and the faults that must not damage an earlier picture.
class BarberSaveTest : public BarberManagerTest {
protected:
    void SetUp() override {
        BarberManagerTest::SetUp();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.2f, 0.6f, 0.4f, 1.0f};
        gallery = engine::GameObject::Create("GalleryPage")->AddComponent<game::GalleryManager>();
        pictures = (fs::path(dataDir()) / "Pictures").string();
        engine::UserFolders::SetPicturesOverride(pictures);
        barber->topClip = 0.25f;
        barber->bottomClip = 0.75f;
        barber->aspectRatio = 1.0f;
        barber->InitPage(false);
        Step(30);
        barber->SelectAvatar();
    }
    void TearDown() override {
        engine::UserFolders::SetPicturesOverride("");
        BarberManagerTest::TearDown();
    }
    std::vector<fs::path> Dated() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(engine::Application::persistentDataPath())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("KLP_") && name.ends_with(".png")) out.push_back(entry.path());
        }
        return out;
    }
    std::vector<fs::path> GalleryCopies() const {
        std::vector<fs::path> out;
        if (!fs::exists(pictures)) return out;
        for (const auto& entry : fs::recursive_directory_iterator(pictures)) {
            if (entry.is_regular_file()) out.push_back(entry.path());
        }
        return out;
    }
    // The file's bytes, as a size and a checksum (a failure then prints two numbers).
    static std::pair<std::size_t, std::size_t> Bytes(const fs::path& p) {
        auto bytes = engine::ImageFile::ReadBytes(p.string());
        if (!bytes) return {0, 0};
        return {bytes->size(), std::hash<std::string>{}(std::string(bytes->begin(), bytes->end()))};
    }
    // A save and the picture page's transition after it.
    void SaveAndSettle() {
        barber->SavePicturePressed();
        Step(45);
    }

    game::GalleryManager* gallery = nullptr;
    std::string pictures;
};

TEST_F(BarberSaveTest, HelloASaveWritesBothFilesAndAGalleryCopyOfTheCentredRectangle) {
    barber->SavePicturePressed();
    EXPECT_FALSE(barber->nonPhotoOverlays->activeSelf()) << "the controls go for the picture";
    EXPECT_TRUE(barber->photoOverlays->activeSelf());
    Step();  // drawn, captured and written at the end of this frame
    EXPECT_EQ(BarberManager::defaultScreenshotLocation, (fs::path(engine::Application::persistentDataPath()) / "woolcapscreenshot.png").string());
    ASSERT_TRUE(fs::exists(BarberManager::defaultScreenshotLocation));
    ASSERT_EQ(Dated().size(), 1u);
    // The time of the save is not known here, so only the length of the name is compared with a
    // sample.
    EXPECT_EQ(Dated()[0].filename().string().size(), std::string("KLP_2026-12-23_21-45-59.png").size());
    // The dated file and the fixed one must hold the same picture, byte for byte.
    EXPECT_EQ(Bytes(Dated()[0]), Bytes(BarberManager::defaultScreenshotLocation));
    EXPECT_FALSE(barber->nonPhotoOverlays->activeSelf()) << "the page waits two more frames";
    // The controls return in the third frame after the press: one frame to capture and write, then
    // these two.
    Step(2);
    EXPECT_TRUE(barber->nonPhotoOverlays->activeSelf());
    EXPECT_FALSE(barber->photoOverlays->activeSelf());

    // 540 x 960 between a quarter and three quarters of the height: a 480 x 480 square.
    auto picture = engine::ImageFile::Load(BarberManager::defaultScreenshotLocation);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 480);
    EXPECT_EQ(picture->height, 480);
    ASSERT_NE(gallery->currentImage, nullptr);
    EXPECT_EQ(gallery->currentImage->format(), engine::PixelFormat::RGB24);
    const engine::Color32 middle = gallery->currentImage->GetPixel32(5, 5);
    // The background 0.6 x 255 = 153 for green and 0.2 x 255 = 51 for red, with a margin of 2 for
    // rounding on the way through the renderer.
    EXPECT_NEAR(middle.g, 153, 2);
    EXPECT_NEAR(middle.r, 51, 2);
    const std::vector<fs::path> copies = GalleryCopies();
    ASSERT_EQ(copies.size(), 1u) << "the copy in the player's Pictures folder";
    EXPECT_EQ(copies[0].filename(), Dated()[0].filename());
}

// A hairdo grown tall above the head: the saved picture grows, in its own proportions while
// the screen has room, until the topmost tuft is in it.
TEST_F(BarberSaveTest, ATallHairdoIsSavedWholeInThePicturesProportions) {
    hair->hairpiece->SetActive(true);
    // Wool pictures 0.48 units wide at the hairpiece's scale, as the game's are.
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(48, 48, engine::PixelFormat::RGBA32),
                                         {0, 0, 48, 48}, {0.5f, 0.5f}, 1.0f);
    for (const auto& f : hair->folicles) {
        for (int i = 0; i < f->GetNumTufts(); ++i) f->GetTuft(i)->SpriteRenderer()->sprite = sprite;
        f->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    }
    FolicleAt(1)->transform()->SetPosition({0.0f, 1.2f, 0.0f});  // the picture's top edge is at y = 1
    Step();
    const engine::Rect wool = hair->WoolOnScreen(*camera, engine::Screen::width(), engine::Screen::height());
    ASSERT_GT(wool.y + wool.height, 720.0f) << "the wool reaches above the picture's top edge";
    barber->SavePicturePressed();
    Step(3);
    auto picture = engine::ImageFile::Load(BarberManager::defaultScreenshotLocation);
    ASSERT_TRUE(picture.has_value());
    // The square (the picture's proportions) is as wide as the screen; it grows taller still,
    // down from the top of the wool to the bottom of the old picture.
    EXPECT_EQ(picture->width, 540);
    EXPECT_GE(static_cast<float>(picture->height), std::min(960.0f, wool.y + wool.height) - 240.0f);
}

TEST_F(BarberSaveTest, TheFixedFileAlwaysHoldsTheLatestPicture) {
    SaveAndSettle();
    const auto first = Bytes(BarberManager::defaultScreenshotLocation);
    camera->backgroundColor = {0.9f, 0.1f, 0.1f, 1.0f};
    SaveAndSettle();
    EXPECT_NE(Bytes(BarberManager::defaultScreenshotLocation), first);
    EXPECT_GT(gallery->currentImage->GetPixel32(5, 5).r, 200);
}

// Saves as fast as a finger taps, most within one second: each keeps its own dated picture
// and gallery copy (a taken name gets " (2)", ...), every one a whole PNG.
TEST_F(BarberSaveTest, SavesInTheSameSecondEachKeepTheirPicture) {
    constexpr std::size_t kSaves = 6;
    for (std::size_t i = 0; i < kSaves; ++i) SaveAndSettle();
    const std::vector<fs::path> dated = Dated();
    ASSERT_EQ(dated.size(), kSaves);
    ASSERT_EQ(GalleryCopies().size(), kSaves);
    std::set<std::string> names;
    for (const fs::path& copy : GalleryCopies()) names.insert(copy.filename().string());
    for (const fs::path& picture : dated) {
        EXPECT_TRUE(engine::ImageFile::Load(picture.string()).has_value()) << picture;
        EXPECT_EQ(names.count(picture.filename().string()), 1u) << "the gallery copy has the same name: " << picture;
    }
}

// What saves cut short by a kill left (partial files of this build and older ones) goes when
// the barber page is next made, with one line; pictures stay.
TEST_F(BarberSaveTest, PartialFilesOfUnfinishedSavesGoAtTheNextStart) {
    SaveAndSettle();
    const std::string data = engine::Application::persistentDataPath();
    const std::string album = engine::PhotoGallery::AlbumFolder(engine::Application::productName());
    for (const std::string& leftover : {data + "/.KLP_1.png.Ab12Cd.part", data + "/KLP_2.png.part",
                                        album + "/.KLP_3.png.Ef34Gh.part"}) {
        std::ofstream(leftover) << "cut sh";
    }
    console_.Clear();
    engine::GameObject::Create("Barber again")->AddComponent<BarberManager>();
    EXPECT_EQ(console_.Count("BarberManager: removed 3 partial files of unfinished saves"), 1) << console_.All();
    for (const std::string& folder : {data, album}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
        }
    }
    EXPECT_EQ(Dated().size(), 1u);
    EXPECT_EQ(GalleryCopies().size(), 1u);
}

// A data folder that cannot be written: one line, no picture page, the controls back, and
// the picture saved before is untouched.
TEST_F(BarberSaveTest, AFailedSaveSaysSoGivesTheControlsBackAndKeepsTheEarlierPicture) {
    SaveAndSettle();
    const auto earlier = Bytes(BarberManager::defaultScreenshotLocation);
    // Rules out the {0, 0} of an unreadable file, which would let the final comparison pass with
    // no picture at all.
    ASSERT_GT(earlier.first, 0u);
    const std::size_t copies = GalleryCopies().size();
    const std::string kept = BarberManager::defaultScreenshotLocation;
    // kept is an ordinary file, so a path that treats it as a folder can neither be created nor
    // opened, and the write fails whatever the user's rights are.
    BarberManager::defaultScreenshotLocation = kept + "/not-a-folder/woolcapscreenshot.png";
    // Drops the lines of the successful save, so the count below belongs to the failing one.
    console_.Clear();
    SaveAndSettle();
    EXPECT_EQ(console_.Count("BarberManager: the picture was not saved"), 1) << console_.All();
    EXPECT_TRUE(barber->nonPhotoOverlays->activeSelf());
    EXPECT_FALSE(barber->photoOverlays->activeSelf());
    // The lock must be released after a failure too, or the player could not use the controls that
    // have come back.
    EXPECT_FALSE(game::GameManager::sInst->lockInput);
    EXPECT_EQ(Bytes(kept), earlier);
    EXPECT_EQ(GalleryCopies().size(), copies) << "nothing goes to the gallery after a failed save";
}

// Where the save fails, the log says it failed, beside the error, though the dated picture
// exists when only the fixed file fails; a folder standing at the dated picture's name is a
// taken name like any other, and the save goes on under the next free one.
TEST_F(BarberSaveTest, AFailedSaveIsLoggedAsAFailure) {
    game::Global::debugLogging = true;
    const std::string kept = BarberManager::defaultScreenshotLocation;
    struct Case {
        const char* fault;
        std::function<void()> make;
        bool saved;
    };
    const Case cases[] = {
        {"a fixed file that cannot be written",
         [kept] { BarberManager::defaultScreenshotLocation = kept + "/not-a-folder/woolcapscreenshot.png"; }, false},
        // A taken name, even by a folder, is passed over for the next free one.
        {"a folder at the dated picture's name",
         [] {
             // This second's name and the next few, so that the clock's tick cannot slip past.
             const std::time_t now = std::time(nullptr);
             for (std::time_t t = now; t < now + 5; ++t) {
                 std::tm local{};
                 localtime_r(&t, &local);
                 const fs::path dated = fs::path(engine::Application::persistentDataPath()) / BarberManager::DatedFileName(local);
                 std::error_code error;
                 fs::remove(dated, error);
                 fs::create_directories(dated);
             }
         },
         true},
    };
    for (const Case& c : cases) {
        SaveAndSettle();  // a good save first, so the fixed file exists
        c.make();
        console_.Clear();
        SaveAndSettle();
        EXPECT_EQ(console_.Count("BarberManager: the picture was not saved"), c.saved ? 0 : 1) << c.fault << "\n" << console_.All();
        EXPECT_EQ(console_.Count("Saving to SD success: False"), c.saved ? 0 : 1) << c.fault << "\n" << console_.All();
        EXPECT_EQ(console_.Count("Saving to SD success: True"), c.saved ? 1 : 0) << c.fault;
        if (c.saved) {
            EXPECT_EQ(console_.Count(").png"), 1) << c.fault << ": under a suffixed name\n" << console_.All();
        }
        BarberManager::defaultScreenshotLocation = kept;
    }
}

// The Pictures folder cannot be written: the files in the data folder are saved, one line
// says the gallery copy failed, and the game goes on to the picture page.
TEST_F(BarberSaveTest, AnUnwritablePicturesFolderOnlyLosesTheGalleryCopy) {
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // save. With a file under that name, the folder cannot be created.
    std::ofstream(pictures) << "a file where the folder should be";
    barber->SavePicturePressed();
    // One frame writes the files and two more pass before the controls return, so three are enough
    // to see the page carry on.
    Step(3);
    EXPECT_TRUE(fs::exists(BarberManager::defaultScreenshotLocation));
    EXPECT_EQ(console_.Count("PhotoGallery: "), 1) << console_.All();
    EXPECT_TRUE(barber->nonPhotoOverlays->activeSelf());
}

// The blue arrow changes the wool only: the picture saved before it, on disk and on the
// picture page, stays as it was.
TEST_F(BarberSaveTest, TakingBackAStrokeKeepsTheSavedPicture) {
    tools->currentTool = game::ToolManager::ET_CLIPPERS;
    tools->record.Restart(hair->Resets());  // a stroke of this head's grooming
    tools->record.BeginStroke(tools->currentTool, engine::Color::White(), 0, hair->Pose());
    ASSERT_TRUE(tools->ApplyTool(FolicleAt(1)->GetTuft(0)));
    tools->record.EndStroke();
    SaveAndSettle();
    const auto saved = Bytes(Dated()[0]);
    const auto fixed = Bytes(BarberManager::defaultScreenshotLocation);
    const std::shared_ptr<engine::Texture> shown = gallery->currentImage;
    barber->UndoStroke();
    Step(3);
    EXPECT_EQ(FolicleAt(1)->GetFolicleLength(), 4) << "the cut is taken back";
    EXPECT_EQ(Bytes(Dated()[0]), saved);
    EXPECT_EQ(Bytes(BarberManager::defaultScreenshotLocation), fixed);
    EXPECT_EQ(gallery->currentImage, shown);
}

}  // namespace
}  // namespace wooltest
