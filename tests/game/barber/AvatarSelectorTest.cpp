/*
 * Checks the row of heads: when it is built, which heads keep their pictures loaded, and how the
 * wool moves to the centred head. Each test calls MakeRow and then Step, because faces stays empty
 * until the end of the first frame. After that the tests drive the selector directly and compare
 * Loaded() with one flag per head.
 */
#include "game/barber/AvatarSelector.h"

#include <gtest/gtest.h>

#include "tests/game/barber/HeadRowFixture.h"

namespace wooltest {
namespace {

using game::AvatarSelector;

class AvatarSelectorTest : public HeadRowFixture {
protected:
    void SetUp() override {
        HeadRowFixture::SetUp();
        // The empty list asks for no strands; these tests only need the hairpiece itself, which is
        // moved from head to head.
        MakeHair({});
    }
};

TEST_F(AvatarSelectorTest, HelloTheRowIsBuiltAtTheEndOfTheFirstFrame) {
    MakeRow(3);
    EXPECT_FALSE(selector->initialised);
    EXPECT_TRUE(selector->faces.empty());
    Step();
    ASSERT_TRUE(selector->initialised);
    EXPECT_FLOAT_EQ(selector->headSpacing, 400.0f);
    ASSERT_EQ(selector->faces.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const engine::GameObject& head = *selector->faces[i];
        EXPECT_TRUE(head.name().starts_with("Head")) << head.name();
        EXPECT_TRUE(head.name().ends_with("_" + std::to_string(i))) << head.name();
        EXPECT_EQ(head.transform()->parent(), selector->transform());
        // Three heads stand at x = 0, 400 and 800, in the order of faces.
        EXPECT_FLOAT_EQ(head.transform()->localPosition().x, 400.0f * i);
        EXPECT_FLOAT_EQ(head.transform()->localScale().x, 0.5f) << "the template's own scale is kept";
        EXPECT_EQ(selector->facesTM[i]->assetName, "Heads/test_" + std::to_string(i));
        // A drag may begin on the head or on either of its first two children, so each of them has
        // to point at the same scroll view.
        for (const engine::GameObject* part : std::initializer_list<const engine::GameObject*>{&head, head.transform()->GetChild(0)->gameObject(),
                                               head.transform()->GetChild(1)->gameObject()}) {
            EXPECT_EQ(part->GetComponent<ui::UIDragScrollView>()->scrollView.Get(), view) << part->name();
        }
        EXPECT_FALSE(selector->facesTM[i]->loaded()) << "pictures wait for the wool to arrive";
    }
}

// One row length and centred index, with the expected state of each head in row order.
struct LoadedCase {
    int heads;
    int centred;
    std::vector<bool> loaded;
};

class AvatarSelectorLoadTest : public AvatarSelectorTest, public ::testing::WithParamInterface<LoadedCase> {};

// Only the centred head and its two neighbours (round the ends of the row) are in memory.
TEST_P(AvatarSelectorLoadTest, KeepsTheCentredHeadAndItsNeighbours) {
    const LoadedCase& c = GetParam();
    MakeRow(c.heads);
    Step();
    // Starting from head 0 makes the second call release pictures too: in a row of five, moving to
    // head 2 drops 0 and 4, keeps 1 and loads 2 and 3.
    selector->SetLoadedAvatars(0);
    selector->SetLoadedAvatars(c.centred);
    EXPECT_EQ(Loaded(), c.loaded);
}

// With five heads, head 0 has neighbours 1 and 4. With two, both neighbours are the same head, and
// a single head is its own neighbour, so the short rows stay fully loaded.
INSTANTIATE_TEST_SUITE_P(Rows, AvatarSelectorLoadTest,
                         ::testing::Values(LoadedCase{5, 0, {true, true, false, false, true}},
                                           LoadedCase{5, 4, {true, false, false, true, true}},
                                           LoadedCase{5, 2, {false, true, true, true, false}},
                                           LoadedCase{2, 1, {true, true}}, LoadedCase{1, 0, {true}}));

TEST_F(AvatarSelectorTest, TheWoolFollowsTheCentredHead) {
    MakeRow(4);
    Step(2);
    selector->UpdateAvatarSelector();
    ASSERT_NE(centring->centeredObject(), nullptr);
    EXPECT_EQ(selector->activeHead.Get(), centring->centeredObject());
    EXPECT_EQ(hair->hairpiece->transform()->parent(), centring->centeredObject()->transform());

    centring->CenterOn(selector->faces[2]);
    // Gives the scroll two seconds to reach head 2 before the selector reads the centred head.
    Step(120);
    selector->UpdateAvatarSelector();
    EXPECT_EQ(selector->activeHead.Get(), selector->faces[2].Get());
    const engine::Vector3 p = hair->hairpiece->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_EQ(Loaded(), (std::vector<bool>{false, true, true, true}));

    // With the centring switched off the wool stays where it is.
    centring->SetEnabled(false);
    // The offset is set by hand so that the zero afterwards shows the update still putting the
    // wool back on the active head, which remains head 2.
    hair->hairpiece->transform()->SetLocalPosition({5, 5, 0});
    selector->UpdateAvatarSelector();
    EXPECT_EQ(selector->activeHead.Get(), selector->faces[2].Get());
    EXPECT_FLOAT_EQ(hair->hairpiece->transform()->localPosition().x, 0.0f);
}

}  // namespace
}  // namespace wooltest
