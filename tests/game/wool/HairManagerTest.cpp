/*
 * Tests the manager that owns the follicles and hands out the wool sprites. Init collects the
 * follicles found under the hairpiece, has each one generate its tufts and shows the hairpiece; a
 * later Init resets that wool and creates nothing new. Sprite sets and base colours therefore have
 * to be in place before the first Init, because the tufts take them over as they are made.
 */
#include "game/wool/HairManager.h"

#include <gtest/gtest.h>

#include "tests/game/GroomingFixture.h"

namespace wooltest {
namespace {

using game::HairManager;

class HairManagerTest : public GroomingFixture {
protected:
    // Four wool sets of two sprites each.
    void GiveWoolSets() {
        auto texture = std::make_shared<engine::Texture>(8, 8);
        for (int set = 0; set < 4; ++set) {
            HairManager::woolVariations v;
            for (int k = 0; k < 2; ++k) {
                v.woolVariants.push_back(engine::Sprite::Create(texture, {0, 0, 8, 8}));
                // The sprites share one texture, so the name tells which set and variant a sprite
                // belongs to.
                v.woolVariants.back()->name = "set" + std::to_string(set) + "_" + std::to_string(k);
            }
            hair->wool.push_back(v);
        }
    }
    int TuftCount() const {
        // Passing true includes inactive objects, so the two ungrown tufts of each follicle are
        // counted too. Cut tufts hang under the floor and are left out until a reset.
        return static_cast<int>(hair->hairpiece->GetComponentsInChildren<game::Tuft>(true).size());
    }
};

TEST_F(HairManagerTest, HelloInitGeneratesEveryFollicleAndShowsTheHairpiece) {
    MakeTools();
    MakeHair({{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}});
    EXPECT_FALSE(hair->hairpiece->activeSelf());
    hair->Init();
    EXPECT_TRUE(hair->hairpiece->activeSelf());
    ASSERT_EQ(hair->folicles.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FolicleAt(i)->GetFolicleLength(), 4);
    EXPECT_EQ(TuftCount(), 18);
}

TEST_F(HairManagerTest, ASecondInitOnlyResetsTheWool) {
    MakeTools();
    MakeHair({{0, 0}, {0.3f, 0}});
    hair->Init();
    ASSERT_TRUE(FolicleAt(0)->ChopHair(0, true));
    hair->Init();
    EXPECT_EQ(hair->folicles.size(), 2u);
    // A second generation would give 24 tufts, and cut tufts left on the floor would give fewer
    // than 12.
    EXPECT_EQ(TuftCount(), 12) << "the cut tufts are back on their follicle; no second set was made";
    EXPECT_EQ(FolicleAt(0)->GetFolicleLength(), 4);
}

TEST_F(HairManagerTest, HairpieceChildrenWithoutAFollicleAreIgnored) {
    MakeTools();
    MakeHair({{0, 0}});
    engine::GameObject::Create("Ribbon", hair->hairpiece->transform());
    hair->Init();
    EXPECT_EQ(hair->folicles.size(), 1u);
}

// The cases fit size x 4 rounded down and held within 0 to 3: 0.6 gives 2.4 and so set 2, while
// 1.2 and -0.2 land on the last and first set.
TEST_F(HairManagerTest, WoolSpriteSetsRunFromSmallToLargeTufts) {
    MakeHair({});
    GiveWoolSets();
    struct Case {
        float size;
        int set;
    };
    for (const Case c : {Case{0.1f, 0}, Case{0.3f, 1}, Case{0.6f, 2}, Case{0.99f, 3}, Case{1.2f, 3}, Case{-0.2f, 0}}) {
        EXPECT_EQ(hair->GetWoolSprite(c.size), hair->wool[c.set].woolVariants[0]) << "size " << c.size;
    }
}

TEST_F(HairManagerTest, TuftsTakeTheirSetsSpriteAndDrawBiggerOnTop) {
    MakeTools();
    MakeHair({{0, 0}});
    GiveWoolSets();
    hair->Init();
    game::Tuft* root = FolicleAt(0)->GetTuft(0);
    EXPECT_EQ(root->SpriteRenderer()->sprite, hair->GetWoolSprite(root->size));
    // The fraction is dropped: a root of size 0.765 gets order 15, and a tuft of 0.615 gets 12 and
    // is drawn beneath it.
    EXPECT_EQ(root->SpriteRenderer()->sortingOrder, static_cast<int>(root->size * 20));
    EXPECT_GE(root->SpriteRenderer()->sortingOrder, FolicleAt(0)->GetTuft(3)->SpriteRenderer()->sortingOrder);
}

TEST_F(HairManagerTest, CleanHairRestoresBaseColoursAndExcitesEveryFollicle) {
    MakeTools();
    MakeHair({{0, 0}, {0.4f, 0}});
    // Squaring white gives white, so a tinted base is needed for the colour check below to show
    // the product.
    hair->hairpiece->transform()->GetChild(1)->GetComponent<game::Folicle>()->base_Colour = {0.9f, 0.8f, 0.7f, 1};
    hair->Init();
    // Lets the wobble from Init die out, so that the 2 found later can only come from CleanHair.
    Step(200);
    for (int i = 0; i < 2; ++i) FolicleAt(i)->GetTuft(1)->ApplyColour({0, 1, 0, 1});
    hair->CleanHair();
    for (int i = 0; i < 2; ++i) {
        game::Tuft* t = FolicleAt(i)->GetTuft(1);
        EXPECT_EQ(t->hairCol, t->BaseColour());
        // The material shows the base colour multiplied by itself, so a component of 0.9 appears
        // as 0.81.
        EXPECT_EQ(t->SpriteRenderer()->material().color, t->BaseColour() * t->BaseColour());
        EXPECT_FLOAT_EQ(FolicleAt(i)->wobble(), 2.0f);
    }
}

}  // namespace
}  // namespace wooltest
