// The game's pages on the shapes of screen a child meets: a phone or tablet held upright
// (9:16, 3:4) and the same turned on its side (16:9, 4:3). A child walks through every page
// with a finger (title, info, help, capture, the photo, the heads, grooming and its pieces
// tray, the undo question, the picture page, the grown-up gate, the home question); on each,
// every button shows at least as large as on the same device held upright (a finger-sized
// target), lies wholly on the screen, overlaps no other button, and on the heads and grooming
// pages none covers the head. Turning the screen while grooming, or while choosing a head,
// lays the page out again at once, and turning it back restores every place exactly.
//
// WOOL_PLAYTHROUGH_SHOTS=DIR writes a picture of each page on each shape to DIR/<shape>/:
//   WOOL_PLAYTHROUGH_SHOTS=/tmp/shots build-test/tests/game_tests --gtest_filter='Shapes/*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/barber/AvatarSelector.h"
#include "game/barber/BarberManager.h"
#include "game/barber/CaptureManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/wool/HairManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UIRoot.h"
#include "ui/widgets/UIWidget.h"

namespace wooltest {
namespace {

using engine::Rect;
using engine::Vector2;
using game::NavigationManager;

// The head's outline around the face window's centre, world units (the heads' pictures).
constexpr float kHeadRadiusX = 0.96f, kHeadRadiusY = 1.03f;

struct Shape {
    const char* name;
    int width, height;
};

// The screen pixels per virtual pixel of the device held upright: its short side across.
float UprightScale(const Shape& s) {
    const float shortSide = static_cast<float>(std::min(s.width, s.height));
    const float longSide = static_cast<float>(std::max(s.width, s.height));
    return std::min(shortSide / 1080.0f, longSide / 1920.0f);
}

struct DrawnButton {
    std::string path;
    Rect screen;     // where it is drawn, screen pixels
    Vector2 wanted;  // its drawing's size on the device held upright, screen pixels
};

std::string PathOf(const engine::GameObject& o) {
    std::string path = o.name();
    for (const engine::Transform* t = o.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

Rect ScreenRect(const ui::UIWidget& widget) {
    const ui::UIRoot* root = ui::UIRoot::Of(widget);
    const engine::Camera* camera = root ? root->uiCamera.Get() : nullptr;
    engine::Vector3 corners[4];
    widget.WorldCorners(corners);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vector3& c : corners) {
        const engine::Vector3 s = camera ? camera->WorldToScreenPoint(c) : c;
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Every button that shows under the object, with its drawing.
void CollectButtons(const engine::GameObject& o, float uprightScale, std::vector<DrawnButton>& out) {
    if (!o.activeInHierarchy()) return;
    const ui::UIWidget* widget = o.GetComponent<ui::UIWidget>();
    if (o.GetComponent<ui::UIButton>() && widget && widget->finalColor().a > 0.0f) {
        const Vector2 wanted{static_cast<float>(widget->width) * uprightScale, static_cast<float>(widget->height) * uprightScale};
        out.push_back({PathOf(o), ScreenRect(*widget), wanted});
    }
    for (const engine::Transform* child : o.transform()->children()) CollectButtons(*child->gameObject(), uprightScale, out);
}

bool Overlap(const Rect& a, const Rect& b) {
    const float slack = 1.0f;  // shared edges and rounding
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

// Whether the rectangle reaches into the ellipse (centre, radii).
bool Covers(const Rect& r, Vector2 centre, Vector2 radii) {
    const float nx = std::clamp(centre.x, r.x, r.x + r.width), ny = std::clamp(centre.y, r.y, r.y + r.height);
    const float dx = (nx - centre.x) / radii.x, dy = (ny - centre.y) / radii.y;
    return dx * dx + dy * dy < 1.0f;
}

// The game on a screen of one shape, walked through by a finger.
class ScreenFixture : public EngineFixture {
protected:
    void Open(const Shape& shape) {
        shape_ = shape;
        engine::Screen::SetSize(shape.width, shape.height);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
    }
    // The screen turns: the same device, the other way up.
    void Turn() {
        std::swap(shape_.width, shape_.height);
        engine::Screen::SetSize(shape_.width, shape_.height);
        Step(2);
    }
    static NavigationManager& Nav() { return *NavigationManager::sInst; }
    static engine::InputState& Input() { return engine::InputModule::Current()->state(); }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find("UI Root/" + path); }

    bool RunUntil(const std::function<bool()>& condition, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) Step();
        return condition();
    }
    bool RunUntilPage(game::ePages page) {
        const bool reached =
            RunUntil([page] { return NavigationManager::CurrentPage() == page && Nav().state == game::ES_IDLE; });
        Step(30);  // the fades and the tray's slide
        return reached;
    }
    // A finger's tap on the middle of a button's drawing.
    void Tap(const std::string& path) {
        engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Rect r = ScreenRect(*o->GetComponent<ui::UIWidget>());
        const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        Input().TouchDown(0, at);
        Step(3);
        Input().TouchUp(0, at);
        Step(2);
    }
    // The head's outline on screen: around the head that wears the wool.
    static std::pair<Vector2, Vector2> HeadOnScreen() {
        const engine::Camera* world = engine::GameObject::Find("WorldCamera")->GetComponent<engine::Camera>();
        const engine::Vector3 at = game::HairManager::sInst->hairpiece->transform()->position();
        const engine::Vector3 c = world->WorldToScreenPoint(at);
        const engine::Vector3 edge = world->WorldToScreenPoint(at + engine::Vector3{kHeadRadiusX, kHeadRadiusY, 0});
        return {{c.x, c.y}, {edge.x - c.x, edge.y - c.y}};
    }

    // The buttons of the named parts of the UI (pages, the gate) as the screen shows them now.
    void ExpectComposed(const char* where, const std::vector<std::string>& parts, bool headClear = false) {
        Shot(where);
        SCOPED_TRACE(std::string(shape_.name) + " " + std::to_string(shape_.width) + "x" + std::to_string(shape_.height) +
                     ", " + where);
        const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
        std::vector<DrawnButton> buttons;
        for (const std::string& part : parts) {
            if (engine::GameObject* o = Find(part)) CollectButtons(*o, UprightScale(shape_), buttons);
        }
        ASSERT_FALSE(buttons.empty());
        for (const DrawnButton& b : buttons) {
            EXPECT_GE(b.screen.width, b.wanted.x - 1.0f) << b.path << " is narrower than on the upright screen";
            EXPECT_GE(b.screen.height, b.wanted.y - 1.0f) << b.path << " is shorter than on the upright screen";
            EXPECT_TRUE(b.screen.x >= -0.5f && b.screen.y >= -0.5f && b.screen.x + b.screen.width <= W + 0.5f &&
                        b.screen.y + b.screen.height <= H + 0.5f)
                << b.path << " reaches off the screen";
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(Overlap(buttons[i].screen, buttons[j].screen)) << buttons[i].path << " lies over " << buttons[j].path;
            }
        }
        if (!headClear) return;
        const auto [centre, radii] = HeadOnScreen();
        EXPECT_TRUE(centre.x > 0 && centre.x < W && centre.y > 0 && centre.y < H) << "the head is on the screen";
        for (const DrawnButton& b : buttons) EXPECT_FALSE(Covers(b.screen, centre, radii)) << b.path << " covers the head";
    }
    // A picture of the page when the run asks for them, numbered in the walk's order.
    void Shot(std::string where) {
        const char* dir = std::getenv("WOOL_PLAYTHROUGH_SHOTS");
        if (!dir) return;
        std::replace(where.begin(), where.end(), ' ', '_');
        std::string shape = shape_.name;
        std::replace(shape.begin(), shape.end(), ':', 'x');
        const std::filesystem::path folder = std::filesystem::path(dir) / shape;
        std::filesystem::create_directories(folder);
        char number[8];
        std::snprintf(number, sizeof number, "%02d_", ++shots_);
        engine().GetModule<engine::RenderSystem>()->SaveScreenshot((folder / (number + where + ".png")).string());
    }
    // Where each button of the grooming page and the navigation bar is drawn now.
    std::vector<DrawnButton> GroomingButtons() const {
        std::vector<DrawnButton> buttons;
        for (const char* part : {"Barber", "NavBar"}) CollectButtons(*Find(part), UprightScale(shape_), buttons);
        return buttons;
    }

    void ToTheHeads() {
        ASSERT_TRUE(RunUntilPage(game::EP_TITLE));
        Tap("Title/PlayButton");
        ASSERT_TRUE(RunUntilPage(game::EP_HELP));
        Tap("Help/OkButton");
        ASSERT_TRUE(RunUntil([] { return game::CaptureManager::sInst->isFrontCamReady(); }));
        ASSERT_TRUE(RunUntilPage(game::EP_CAPTURE));
        Tap("Capture/TakeButton");
        Step(8);
        Tap("Capture/UseButton");
        ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
        Step(30);
    }

    Shape shape_{};
    int shots_ = 0;
};

class ScreenShapesTest : public ScreenFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Open(GetParam());
    }
};

TEST_P(ScreenShapesTest, EveryPageKeepsItsButtonsFingerSizedOnTheScreenAndOffTheHead) {
    ASSERT_TRUE(RunUntilPage(game::EP_TITLE));
    ExpectComposed("title", {"Title", "NavBar"});

    Tap("Title/InfoButton");
    ASSERT_TRUE(RunUntilPage(game::EP_INFO));
    ExpectComposed("info", {"Info"});
    Tap("Info/CloseButton");
    ASSERT_TRUE(RunUntilPage(game::EP_TITLE));

    Tap("Title/PlayButton");
    ASSERT_TRUE(RunUntilPage(game::EP_HELP));
    ExpectComposed("help", {"Help", "NavBar"});
    Tap("Help/OkButton");
    ASSERT_TRUE(RunUntil([] { return game::CaptureManager::sInst->isFrontCamReady(); }));
    ASSERT_TRUE(RunUntilPage(game::EP_CAPTURE));
    ExpectComposed("capture", {"Capture", "NavBar"});

    Tap("Capture/TakeButton");
    Step(8);
    ExpectComposed("photo", {"Capture", "NavBar"});  // the child places the face
    Tap("Capture/UseButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));
    Step(30);
    ExpectComposed("heads", {"Barber", "NavBar"}, true);

    Tap("Barber/HeadChoice/ChooseButton");
    ASSERT_EQ(game::BarberManager::sInst->state, game::EBS_BARBERING);
    Step(60);
    ExpectComposed("grooming", {"Barber", "NavBar"}, true);
    Tap("Barber/Controls/Tray/PiecesTab");
    Step(10);
    ExpectComposed("pieces", {"Barber", "NavBar"}, true);
    Tap("Barber/Controls/Tray/ToolsTab");
    Step(10);

    Tap("Barber/Controls/Tray/StartAgainButton");
    ASSERT_TRUE(RunUntilPage(game::EP_UNDO_CONFIRM));
    ExpectComposed("undo question", {"UndoConfirm"});
    Tap("UndoConfirm/NoButton");
    ASSERT_TRUE(RunUntilPage(game::EP_BARBER));

    Tap("Barber/Controls/Tray/SaveButton");
    ASSERT_TRUE(RunUntilPage(game::EP_GALLERY_SINGLE));
    ExpectComposed("picture", {"GallerySingle", "NavBar"});

    Tap("GallerySingle/ShareButton");
    ASSERT_TRUE(RunUntil([] { return Find("GrownUpGate") && Find("GrownUpGate")->activeInHierarchy(); }));
    Step(30);
    ExpectComposed("grown-up gate", {"GrownUpGate"});
    Tap("GrownUpGate/CloseButton");
    Step(30);

    Tap("NavBar/HomeButton");
    ASSERT_TRUE(RunUntilPage(game::EP_HOME_CONFIRM));
    ExpectComposed("home question", {"HomeConfirm"});

    Nav().PushPopupBox("A long title for a small box", "And a body of words that goes on.");
    ASSERT_TRUE(RunUntilPage(game::EP_POPUPBOX));
    ExpectComposed("pop-up box", {"PopupBox"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(Shape{"9:16", 540, 960}, Shape{"3:4", 768, 1024}, Shape{"4:3", 1024, 768},
                                           Shape{"16:9", 1280, 720}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ':', 'x');
                             return "Aspect" + name;
                         });

// A tablet held upright, turned on its side and back.
class TurningTest : public ScreenFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Open({"tablet", 720, 1280});
    }
};

TEST_F(TurningTest, TurningWhileGroomingLaysThePageOutAgainAndTurningBackRestoresIt) {
    ToTheHeads();
    Tap("Barber/HeadChoice/ChooseButton");
    Step(60);
    const std::vector<DrawnButton> upright = GroomingButtons();
    const Vector2 head = HeadOnScreen().first;

    Turn();
    ExpectComposed("turned while grooming", {"Barber", "NavBar"}, true);
    // The head stands beside the tray, not behind it.
    const Rect shelf = ScreenRect(*Find("Barber/Controls/Tray/Shelf")->GetComponent<ui::UIWidget>());
    EXPECT_LT(HeadOnScreen().first.x + HeadOnScreen().second.x, shelf.x);
    EXPECT_GT(shelf.height, 0.0f);

    Turn();
    const std::vector<DrawnButton> back = GroomingButtons();
    ASSERT_EQ(back.size(), upright.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].path, upright[i].path);
        EXPECT_NEAR(back[i].screen.x, upright[i].screen.x, 0.01f) << back[i].path;
        EXPECT_NEAR(back[i].screen.y, upright[i].screen.y, 0.01f) << back[i].path;
        EXPECT_NEAR(back[i].screen.width, upright[i].screen.width, 0.01f) << back[i].path;
    }
    EXPECT_NEAR(HeadOnScreen().first.x, head.x, 0.01f);
    EXPECT_NEAR(HeadOnScreen().first.y, head.y, 0.01f);
}

TEST_F(TurningTest, TurningWhileChoosingKeepsTheSameHeadInTheMiddleWithItsNeighboursClearOfTheButtons) {
    ToTheHeads();
    game::AvatarSelector& selector = *game::AvatarSelector::sInst;
    const engine::GameObject* middle = selector.activeHead.Get();
    ASSERT_NE(middle, nullptr);

    Turn();
    Step(60);  // the row springs back to its middle head
    EXPECT_EQ(selector.activeHead.Get(), middle);
    EXPECT_NEAR(HeadOnScreen().first.x, shape_.width / 2.0f, 2.0f) << "the chosen head stands in the middle";
    ExpectComposed("turned while choosing", {"Barber", "NavBar"}, true);
    // The neighbours now only peek in at the edges: the choose button covers none of them.
    const engine::Camera* world = engine::GameObject::Find("WorldCamera")->GetComponent<engine::Camera>();
    const Rect choose = ScreenRect(*Find("Barber/HeadChoice/ChooseButton")->GetComponent<ui::UIWidget>());
    const Vector2 radii = HeadOnScreen().second;
    for (const auto& face : selector.faces) {
        const engine::Vector3 at = world->WorldToScreenPoint(face->transform()->position());
        EXPECT_FALSE(Covers(choose, {at.x, at.y}, radii)) << face->name();
    }

    Turn();
    Step(60);
    EXPECT_EQ(selector.activeHead.Get(), middle);
    EXPECT_NEAR(HeadOnScreen().first.x, shape_.width / 2.0f, 2.0f);
}

}  // namespace
}  // namespace wooltest
