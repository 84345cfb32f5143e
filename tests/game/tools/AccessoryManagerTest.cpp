// Pieces dragged from the tray onto the head, moved, turned and sized with two fingers,
// dragged off, and taken back step by step with the wool's strokes.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/tools/AccessoryManager.h"
#include "game/tools/PieceButton.h"
#include "tests/game/GroomingFixture.h"

namespace wooltest {
namespace {

using game::AccessoryManager;

constexpr float kHatSize = 0.8f;  // world units across
constexpr float kClipSize = 0.4f;
// A kind is an index into the manager's lists of sprites, layers and sizes, so these numbers must
// match the order in which SetUp fills them.
constexpr int kHat = 0, kClip = 1;

// Sets up a head with hair, the tools and a dressing manager that knows two pieces, a hat and a
// clip. The gestures go in as touches with frames stepped between them, as a player's would.
// Worn() gives the pieces the manager counts as on the head, Drawn() the objects that show them in
// the scene, and the tests check both because the second follows the first by a frame.
class AccessoryManagerTest : public GroomingFixture {
protected:
    void SetUp() override {
        GroomingFixture::SetUp();
        MakeTools();
        MakeHair({{-0.2f, 0.3f}, {0.0f, 0.4f}, {0.2f, 0.3f}});
        tools->toolApplyRate.assign(game::ToolManager::NUM_TOOLS, 0.0f);
        dressing = tools->gameObject()->AddComponent<AccessoryManager>();
        // These three lists run in parallel. Kind 0 is the red hat on layer 55, 0.8 across, and
        // kind 1 the blue clip on layer 30, 0.4 across. A new kind needs an entry in each.
        dressing->pieceSprites = {Flat(engine::Color::Red()), Flat(engine::Color::Blue())};
        dressing->pieceLayers = {55, 30};
        dressing->pieceSizes = {kHatSize, kClipSize};
        toolButton = engine::GameObject::Create("ToolButtons");
        // The manager switches these two objects against each other: ShowPieces hides the tool
        // buttons and ShowTools hides the page of pieces.
        dressing->toolPage = {engine::Ref<engine::GameObject>(toolButton)};
        page = engine::GameObject::Create("Pieces");
        dressing->piecePage = page;
        hair->Init();
        Step(2);
        // Each test therefore begins in dressing mode, and one that wants to cut has to call
        // ShowTools first.
        dressing->ShowPieces();
    }

    // The side of 16 pixels comes back in the size checks, where 16 divided by the pixels per unit
    // is the sprite's width at scale one.
    static std::shared_ptr<engine::Sprite> Flat(engine::Color colour) {
        auto texture = std::make_shared<engine::Texture>(16, 16);
        texture->SetPixels(std::vector<engine::Color>(16 * 16, colour));
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, 16, 16});
    }

    // The finger presses the tray's button of `piece`, drags to `to` and lifts there.
    void DragFromTray(int piece, engine::Vector3 to) {
        const engine::Vector3 tray{0.0f, -1.9f, 0.0f};  // below the head
        // The finger goes down a frame before the button hears of it, so that the piece is taken
        // up by a touch already in progress. The button is a bare local object with just its kind
        // set, not a component in the scene.
        PressAt(tray);
        Step();
        game::PieceButton button;
        button.piece = piece;
        button.OnPress(true);
        DragTo(tray, to);
    }
    // The finger already down at `from` moves in steps to `to` and lifts.
    void DragTo(engine::Vector3 from, engine::Vector3 to) {
        // The last step, i = 8, lands exactly on the target, so the finger is already there for a
        // frame before it lifts. A drag of 0.8 units moves 0.1 a frame.
        for (int i = 1; i <= 8; ++i) {
            MoveTo(from + (to - from) * (i / 8.0f));
            Step();
        }
        input().TouchUp(0, ScreenOf(to));
        Step(2);
    }
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        PressAt(from);
        Step();
        DragTo(from, to);
    }
    // The drawn pieces: the objects under the manager carrying a sprite.
    std::vector<engine::SpriteRenderer*> Drawn() const {
        // Looks at the manager's direct children and skips those without a sprite, so other
        // helpers under it would not be counted.
        std::vector<engine::SpriteRenderer*> drawn;
        for (engine::Transform* child : dressing->transform()->children()) {
            if (auto* renderer = child->gameObject()->GetComponent<engine::SpriteRenderer>()) drawn.push_back(renderer);
        }
        return drawn;
    }

    AccessoryManager* dressing = nullptr;
    engine::GameObject* toolButton = nullptr;
    engine::GameObject* page = nullptr;
};

TEST_F(AccessoryManagerTest, HelloAPieceLetGoOnTheHeadStaysAndOffItIsGone) {
    struct Case {
        const char* what;
        engine::Vector3 to;
        bool stays;
    };
    const Case cases[] = {{"on the crown of the head", {0.0f, 0.9f, 0.0f}, true},
                          {"on the side of the head", {-0.8f, 0.2f, 0.0f}, true},
                          {"beside the head", {1.8f, 0.5f, 0.0f}, false},
                          {"back on the tray", {0.0f, -1.9f, 0.0f}, false}};
    for (const Case& c : cases) {
        // Takes off whatever the case before left on, so that each count is of this case's piece
        // alone.
        dressing->Wear({});
        DragFromTray(kHat, c.to);
        ASSERT_EQ(dressing->Worn().size(), c.stays ? 1u : 0u) << c.what;
        Step();
        EXPECT_EQ(Drawn().size(), c.stays ? 1u : 0u) << c.what;
        // With nothing worn there is no first element, and the checks below would index past the
        // end.
        if (!c.stays) continue;
        EXPECT_NEAR(dressing->Worn()[0].place.x, c.to.x, 0.02f) << c.what;
        EXPECT_NEAR(dressing->Worn()[0].place.y, c.to.y, 0.02f) << c.what;
        const engine::SpriteRenderer& drawn = *Drawn()[0];
        EXPECT_EQ(drawn.sortingOrder, 55) << "a hat sits above the wool";
        EXPECT_NEAR(drawn.transform()->position().x, c.to.x, 0.02f) << c.what;
        // The scale times the sprite's own width gives its width in the world, which must come out
        // as the 0.8 set for the hat, whatever the pixels per unit are.
        EXPECT_NEAR(drawn.transform()->lossyScale().x * 16 / engine::Sprite::kDefaultPixelsPerUnit, kHatSize, 0.01f);
    }
    EXPECT_FALSE(dressing->Holding());
}

// The worn list keeps the order in which pieces were put on, and moving one does not change its
// place: the clip stays at index 0 before and after its drag, the hat at index 1.
TEST_F(AccessoryManagerTest, AWornPieceMovesAndComesOffWhenDraggedAway) {
    DragFromTray(kClip, {0.3f, 0.8f, 0.0f});
    DragFromTray(kHat, {-0.4f, 0.6f, 0.0f});
    ASSERT_EQ(dressing->Worn().size(), 2u);

    Drag({0.3f, 0.8f, 0.0f}, {0.5f, 0.3f, 0.0f});
    ASSERT_EQ(dressing->Worn().size(), 2u);
    EXPECT_EQ(dressing->Worn()[0].kind, kClip);
    EXPECT_NEAR(dressing->Worn()[0].place.x, 0.5f, 0.02f) << "the clip went where the finger took it";
    EXPECT_NEAR(dressing->Worn()[1].place.x, -0.4f, 0.02f) << "the hat stayed";

    Drag({-0.4f, 0.6f, 0.0f}, {-1.9f, 1.0f, 0.0f});
    ASSERT_EQ(dressing->Worn().size(), 1u) << "the hat dragged off the head is off";
    EXPECT_EQ(dressing->Worn()[0].kind, kClip);
    Step();
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0]->sortingOrder, 30) << "a clip sits among the wool";

    // The clip, 0.4 across, now lies round (0.5, 0.3), so a press here is well clear of it. The
    // drag ends on the head, where a piece wrongly taken up would have stayed.
    Drag({1.2f, -1.2f, 0.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(dressing->Worn().size(), 1u) << "a press beside every piece picks none up";
}

TEST_F(AccessoryManagerTest, TwoFingersTurnAndSizeTheHeldPiece) {
    DragFromTray(kHat, {0.0f, 0.6f, 0.0f});
    ASSERT_EQ(dressing->Worn().size(), 1u);
    // One finger holds the hat, a second comes down to its right, then swings a quarter turn
    // round the first and twice as far out.
    PressAt({0.0f, 0.6f, 0.0f});
    Step();
    // The second finger rests for two frames before it moves, which gives the gesture its starting
    // span of 0.3 and its starting angle of zero.
    input().TouchDown(1, ScreenOf({0.3f, 0.6f, 0.0f}));
    Step(2);
    for (int i = 1; i <= 10; ++i) {
        // The angle and the reach grow together: at i = 5 the finger is at 45 degrees and 0.45
        // out, at i = 10 at 90 degrees and 0.6 out. Against the start that is a quarter turn and
        // twice the size.
        const float a = 1.5707963f * i / 10.0f;
        const float reach = 0.3f * (1.0f + i / 10.0f);
        input().TouchMove(1, ScreenOf({reach * std::cos(a), 0.6f + reach * std::sin(a), 0.0f}));
        Step();
    }
    // The second finger lifts first while the first still holds the hat, and the first then lifts
    // where it came down, so the hat ends up turned and sized but not moved.
    input().TouchUp(1, ScreenOf({0.0f, 1.2f, 0.0f}));
    Step();
    input().TouchUp(0, ScreenOf({0.0f, 0.6f, 0.0f}));
    Step(2);
    ASSERT_EQ(dressing->Worn().size(), 1u);
    const game::GroomingRecord::Piece& hat = dressing->Worn()[0];
    EXPECT_NEAR(hat.turn, 90.0f, 3.0f);
    EXPECT_NEAR(hat.size, 2.0f, 0.1f);
    Step();
    const engine::Transform& drawn = *Drawn()[0]->transform();
    EXPECT_NEAR(drawn.eulerAngles().z, 90.0f, 3.0f);
    EXPECT_NEAR(drawn.lossyScale().x * 16 / engine::Sprite::kDefaultPixelsPerUnit, 2.0f * kHatSize, 0.1f);
}

TEST_F(AccessoryManagerTest, StartingAgainTakesEveryPieceOff) {
    DragFromTray(kHat, {0.0f, 0.8f, 0.0f});
    DragFromTray(kClip, {0.4f, 0.5f, 0.0f});
    ASSERT_EQ(dressing->Worn().size(), 2u);
    // The test resets the hair and says nothing to the dressing manager, which has to notice the
    // reset by itself within the two frames.
    hair->ResetHair();
    Step(2);
    EXPECT_TRUE(dressing->Worn().empty());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(tools->UndoStroke()) << "the pieces belonged to the head before";
}

// Each undo takes back one step, a piece's or a tool's, in the order they were made.
TEST_F(AccessoryManagerTest, UndoTakesBackPiecesAndStrokesOneStepAtATime) {
    // The sum of all follicle lengths serves as the measure of the wool: cutting lowers it, and an
    // undo that restores the cut must bring back the same number.
    const auto tuftsNow = [this] {
        int n = 0;
        for (const auto& f : hair->folicles) n += f->GetFolicleLength();
        return n;
    };
    const int full = tuftsNow();
    dressing->ShowTools();
    EXPECT_TRUE(toolButton->activeSelf());
    EXPECT_FALSE(page->activeSelf());
    tools->ToolSelect("Clippers");
    // The stroke runs level at 0.4, through the middle one of the three hairs set up by the
    // fixture.
    Drag({-0.4f, 0.4f, 0.0f}, {0.4f, 0.4f, 0.0f});
    const int cut = tuftsNow();
    ASSERT_LT(cut, full);

    dressing->ShowPieces();
    EXPECT_FALSE(toolButton->activeSelf()) << "the tools' buttons make room for the pieces";
    DragFromTray(kHat, {0.0f, 0.8f, 0.0f});
    Drag({0.0f, 0.8f, 0.0f}, {0.3f, 0.9f, 0.0f});
    // The hat is at (0.3, 0.9) by now and reaches down to about 0.5, so this drag starts beside it
    // and takes up nothing. It must not leave an undo step either, or the sequence below would be
    // one out.
    Drag({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});
    EXPECT_EQ(tuftsNow(), cut) << "while dressing, the finger does not cut";
    Drag({0.3f, 0.9f, 0.0f}, {1.9f, 0.9f, 0.0f});
    ASSERT_TRUE(dressing->Worn().empty());

    // Four steps were made: the cut, the hat put on, the hat moved and the hat taken off. They
    // come back last first, and a fifth undo finds nothing.
    ASSERT_TRUE(tools->UndoStroke());
    ASSERT_EQ(dressing->Worn().size(), 1u) << "taking it off is taken back";
    EXPECT_NEAR(dressing->Worn()[0].place.x, 0.3f, 0.02f);
    ASSERT_TRUE(tools->UndoStroke());
    ASSERT_EQ(dressing->Worn().size(), 1u) << "the move is taken back";
    EXPECT_NEAR(dressing->Worn()[0].place.x, 0.0f, 0.02f);
    EXPECT_EQ(tuftsNow(), cut);
    ASSERT_TRUE(tools->UndoStroke());
    EXPECT_TRUE(dressing->Worn().empty()) << "putting it on is taken back";
    Step();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(tuftsNow(), cut) << "the wool stays cut";
    ASSERT_TRUE(tools->UndoStroke());
    EXPECT_EQ(tuftsNow(), full) << "then the cut is taken back";
    EXPECT_FALSE(tools->UndoStroke());
}

}  // namespace
}  // namespace wooltest
