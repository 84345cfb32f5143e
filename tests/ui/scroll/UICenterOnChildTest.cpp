#include "ui/scroll/UICenterOnChild.h"

#include <gtest/gtest.h>

#include "tests/ui/UITestPage.h"
#include "engine/scene/Transform.h"
#include "ui/scroll/UIScrollView.h"

namespace wooltest {
namespace {

// The heads' row sits 380 virtual pixels below the centre; its heads are 400 apart, head 0
// in the middle. A finger on head 0 drags the row 300 to the left, holds still a third of a
// second (so the release carries little speed) and lifts.
// Built by appending: GCC 12 at -O3 misreads "literal" + std::string as an overlapping copy.
std::string DragLeft() {
    std::string script = "@3 touch down 0 ";
    script += UITestPage::ScreenOf(0, -380);
    for (int i = 1; i <= 3; ++i) {
        script += "\n@";
        script += std::to_string(3 + i);
        script += " touch move 0 ";
        script += UITestPage::ScreenOf(-100.0f * i, -380);
    }
    script += "\n@26 touch up 0\n";
    return script;
}

class UICenterOnChildTest : public UITestPage {};

TEST_F(UICenterOnChildTest, HelloARowDraggedByAChildSnapsTheNearestChildToTheCentre) {
    LoadPage(DragLeft());
    auto* row = Find("Page/Heads")->GetComponent<ui::UIScrollView>();
    auto* centring = Find("Page/Heads")->GetComponent<ui::UICenterOnChild>();
    Step(2);
    EXPECT_EQ(centring->centeredObject(), Find("Page/Heads/Head0"));
    Step(4);  // frames 3..6: down and three moves
    EXPECT_TRUE(row->isDragging());
    EXPECT_NEAR(row->transform()->localPosition().x, -300.0f, 0.01f);
    Step(20);  // lifted at frame 26
    EXPECT_FALSE(row->isDragging());
    EXPECT_EQ(centring->centeredObject(), Find("Page/Heads/Head1"));
    Step(90);
    EXPECT_EQ(row->transform()->localPosition().x, -400.0f);
    EXPECT_NEAR(Find("Page/Heads/Head1")->transform()->position().x, 0.0f, 0.001f);
}

TEST_F(UICenterOnChildTest, AFastReleaseCoastsOnAndCentresWhereTheMomentumWouldStop) {
    LoadPage();
    auto* row = Find("Page/Heads")->GetComponent<ui::UIScrollView>();
    auto* centring = Find("Page/Heads")->GetComponent<ui::UICenterOnChild>();
    Step(2);
    row->Press(true);
    row->Drag({-100, 0});  // 100 virtual pixels in a sixtieth of a second: 6000 per second
    row->Press(false);
    // The speed halves the old and the new: 3000 px/s, coasting 3000 / 9 = 333 farther, so
    // the row would rest near -433: head 1 (at 400) is the nearest.
    EXPECT_EQ(centring->centeredObject(), Find("Page/Heads/Head1"));
    EXPECT_EQ(row->velocity.x, 0.0f);  // the centring took over from the momentum
}

// A row inside a scaled-down object (a UI root in world units) coasts in its own units.
TEST_F(UICenterOnChildTest, AFastReleaseInAScaledRowCoastsInTheRowsOwnUnits) {
    LoadPage();
    Find("Page")->transform()->SetLocalScale({0.0025f, 0.0025f, 0.0025f});
    auto* row = Find("Page/Heads")->GetComponent<ui::UIScrollView>();
    Step(2);
    row->Press(true);
    row->Drag({-100, 0});  // coasting 333 farther, as in the test above
    row->Press(false);
    EXPECT_EQ(Find("Page/Heads")->GetComponent<ui::UICenterOnChild>()->centeredObject(), Find("Page/Heads/Head1"));
}

TEST_F(UICenterOnChildTest, AScrollViewKeepsItsMomentumAndResets) {
    LoadPage();
    auto* row = Find("Page/Heads")->GetComponent<ui::UIScrollView>();
    Find("Page/Heads")->GetComponent<ui::UICenterOnChild>()->SetEnabled(false);
    int finished = 0;
    row->AddDragFinishedListener([&] { ++finished; });
    Step(2);  // a frame's length to measure the drag's speed by
    row->Press(true);
    row->Drag({-60, 0});
    row->Drag({0, 500});  // a horizontal view ignores vertical drags
    row->Press(false);
    EXPECT_EQ(finished, 1);
    const float released = row->transform()->localPosition().x;
    Step(120);
    EXPECT_LT(row->transform()->localPosition().x, released);  // carried on to the left
    EXPECT_EQ(row->velocity.x, 0.0f);                          // and stopped
    EXPECT_EQ(row->transform()->localPosition().y, -380.0f);
    row->ResetPosition();
    EXPECT_EQ(row->transform()->localPosition().x, 0.0f);
    row->SetEnabled(false);
    row->Press(true);
    row->Drag({-60, 0});
    EXPECT_EQ(row->transform()->localPosition().x, 0.0f);  // a disabled view does not move
}

}  // namespace
}  // namespace wooltest
