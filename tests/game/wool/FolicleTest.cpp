/*
 * Grows a small head of hair through the grooming fixture, cuts, combs, curls and regrows one
 * follicle, and reads the result back from its tufts. The tufts form a parent chain, so a cut at
 * one index takes everything further out with it, and regrowing adds one tuft at the end. Cuts go
 * either straight to the follicle or through the tool manager, which adds the particle flow and
 * colour. Animation, falling and wobble advance only when the test steps frames, so step counts
 * are part of what several tests check.
 */
#include "game/wool/Folicle.h"

#include <gtest/gtest.h>

#include "tests/game/GroomingFixture.h"

namespace wooltest {
namespace {

using engine::Color;
using game::Folicle;
using game::Tuft;

class FolicleTest : public GroomingFixture {
protected:
    // One follicle on the centre line, generated and reset, with the tool manager present.
    Folicle* Ready(float x = 0.0f) {
        MakeTools();
        MakeHair({{x, 0.5f}});
        hair->Init();
        Step();
        return FolicleAt(0);
    }
    // Both conditions are needed: a cut tuft stays active while it falls, so being active alone
    // would count it as still on the chain.
    static bool Attached(const Tuft* t) { return t->gameObject()->activeInHierarchy() && !t->falling(); }
};

TEST_F(FolicleTest, HelloAFollicleGrowsFourOfItsSixTuftsInAChain) {
    Folicle* f = Ready();
    ASSERT_EQ(f->GetNumTufts(), 6);
    EXPECT_EQ(f->GetFolicleLength(), 4);
    for (int i = 0; i < 6; ++i) {
        Tuft* t = f->GetTuft(i);
        EXPECT_EQ(t->index, i);
        EXPECT_EQ(t->parentFolicle.Get(), f);
        EXPECT_EQ(t->transform()->parent(), i == 0 ? f->transform() : f->GetTuft(i - 1)->transform());
        EXPECT_EQ(Attached(t), i < 4) << "tuft " << i;
    }
    // size = shape(i / 6) + 0.99 / 6, and each tuft sits 30 x the size before it up the chain
    EXPECT_NEAR(f->GetTuft(0)->size, 0.6f + 0.99f / 6.0f, 1e-5f);
    // Tuft 3 is halfway along six, so its shape is 0.6 - 0.15 = 0.45 and its size 0.45 + 0.165 =
    // 0.615, against 0.765 at the root.
    EXPECT_NEAR(f->GetTuft(3)->size, 0.6f - 0.3f * 0.5f + 0.99f / 6.0f, 1e-5f);
    EXPECT_NEAR(f->GetTuft(1)->transform()->localPosition().y, f->GetTuft(0)->size * 30.0f, 1e-4f);
}

TEST_F(FolicleTest, SizeFallsAwayFromTheCentreLine) {
    MakeTools();
    MakeHair({{0, 0}, {1, 0}, {-1, 0}, {2, 0}, {0.5f, 0}});
    hair->Init();
    // The sizes follow 1 - |x| / 2: 0.5 to the side gives 0.75, 1 gives 0.5 on either side, and 2
    // gives nothing.
    const float expected[] = {1.0f, 0.5f, 0.5f, 0.0f, 0.75f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(FolicleAt(i)->size, expected[i], 1e-5f) << "follicle " << i;
        EXPECT_NEAR(FolicleAt(i)->transform()->localScale().x, expected[i], 1e-5f);
    }
}

// One cut on a fresh chain of four tufts, whose tip is index 3. An accepted cut leaves as many
// tufts as its index, and a refused one leaves all four. The name becomes the suffix of the
// generated test's name, so it must be unique and made of characters allowed in an identifier.
struct ChopCase {
    const char* name;
    int index;
    bool clipper;
    bool accepted;
    int lengthAfter;
};

class ChopTest : public FolicleTest, public ::testing::WithParamInterface<ChopCase> {};

TEST_P(ChopTest, ScissorsSnipOnlyTheTipClippersCutAnywhere) {
    Folicle* f = Ready();
    const ChopCase& c = GetParam();
    EXPECT_EQ(f->ChopHair(c.index, c.clipper, tools->barbersFloor->transform()), c.accepted);
    EXPECT_EQ(f->GetFolicleLength(), c.lengthAfter);
    if (c.accepted) {
        EXPECT_TRUE(f->GetTuft(c.index)->falling());
        EXPECT_EQ(f->GetTuft(c.index)->transform()->parent(), tools->barbersFloor->transform());
        // The tufts above the cut go with it, so their colliders must be off too. The loop ends at
        // 4 because tufts 4 and 5 had not grown.
        for (int k = c.index; k < 4; ++k) EXPECT_FALSE(f->GetTuft(k)->Collider()->enabled()) << k;
    }
    // This runs for refused cuts as well, where lengthAfter is 4 and so no collider may have been
    // touched.
    for (int k = 0; k < c.lengthAfter; ++k) EXPECT_TRUE(f->GetTuft(k)->Collider()->enabled()) << k;
}

INSTANTIATE_TEST_SUITE_P(Folicle, ChopTest,
                         ::testing::Values(ChopCase{"ScissorsTip", 3, false, true, 3},
                                           ChopCase{"ScissorsRoot", 0, false, false, 4},
                                           ChopCase{"ScissorsMiddle", 1, false, false, 4},
                                           ChopCase{"ScissorsBeyond", 4, false, false, 4},
                                           ChopCase{"ClippersRoot", 0, true, true, 0},
                                           ChopCase{"ClippersMiddle", 2, true, true, 2},
                                           ChopCase{"ClippersBeyond", 4, true, false, 4},
                                           ChopCase{"ClippersNegative", -1, true, false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolicleTest, CutTuftsFallSpinningAndTurnOffBelowTheFloor) {
    Folicle* f = Ready();
    Tuft* root = f->GetTuft(0);
    ASSERT_TRUE(f->ChopHair(0, true));
    // Speed and spin are held to ranges, not exact values, and the spin may go either way round,
    // hence the absolute value.
    EXPECT_GE(root->fallVelocity().Magnitude(), 0.5f - 1e-4f);
    EXPECT_LE(root->fallVelocity().Magnitude(), 1.5f + 1e-4f);
    EXPECT_GE(std::fabs(root->angleSpeed()), 60.0f);
    EXPECT_LE(std::fabs(root->angleSpeed()), 300.0f);
    const float startY = root->transform()->position().y;
    // Ten frames must leave the tuft moving and still shown; the 240 after them must be enough to
    // carry it past kOffScreenY, where it hides itself and stops counting as falling.
    Step(10);
    EXPECT_NE(root->transform()->position().y, startY);
    EXPECT_TRUE(root->gameObject()->activeSelf());
    Step(240);
    EXPECT_LT(root->transform()->position().y, Tuft::kOffScreenY);
    EXPECT_FALSE(root->gameObject()->activeSelf());
    EXPECT_FALSE(root->falling());
}

TEST_F(FolicleTest, EachCutTuftAddsItsShareOfParticlesUpToTheCeiling) {
    Folicle* f = Ready();
    // Starting from zero under a high ceiling leaves the rate equal to what this one cut adds:
    // four shares, one per attached tuft.
    tools->flowRate = 0.0f;
    tools->flowFXMax = 1000.0f;
    ASSERT_TRUE(tools->Cut(*f, 0, true));
    EXPECT_NEAR(tools->flowRate, 4 * f->cutFXRate * kFrame, 1e-4f);
    // GrowHair returns false once the chain is full, which ends the loop with six tufts, so the
    // second cut has six shares to add and meets the low ceiling.
    while (f->GrowHair()) {
    }
    tools->flowRate = 0.0f;
    tools->flowFXMax = 2.0f;
    ASSERT_TRUE(tools->Cut(*f, 0, true));
    EXPECT_FLOAT_EQ(tools->flowRate, 2.0f);
}

TEST_F(FolicleTest, TheCutColourIsTheCutTuftsDye) {
    Folicle* f = Ready();
    tools->tuftCutFX = engine::GameObject::Create("CutFX")->AddComponent<engine::ParticleSystem>();
    // Only the tuft at the cut is dyed, so a colour taken from the root or from the follicle would
    // fail the check below.
    f->GetTuft(2)->hairCol = {0.2f, 0.4f, 0.6f, 1};
    ASSERT_TRUE(tools->Cut(*f, 2, true));
    EXPECT_EQ(f->GetTuft(2)->transform()->parent(), tools->barbersFloor->transform());
    EXPECT_EQ(tools->tuftCutFX->startColor, (Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(FolicleTest, RegrownWoolIsAlwaysUndyed) {
    Folicle* f = Ready();
    for (int i = 0; i < 4; ++i) f->GetTuft(i)->ApplyColour({1, 0, 0, 1});
    // The follicle keeps a colour of its own, apart from its tufts' colours. Both are made red
    // here, so white afterwards shows that regrowing from nothing resets both.
    f->currentColour = {1, 0, 0, 1};
    ASSERT_TRUE(f->ChopHair(0, true));
    ASSERT_TRUE(f->GrowHair());
    EXPECT_EQ(f->currentColour, Color::White());
    EXPECT_EQ(f->GetTuft(0)->hairCol, Color::White());
    EXPECT_TRUE(f->GetTuft(0)->IsGrowing());
    EXPECT_EQ(f->GetFolicleLength(), 1);
    EXPECT_FALSE(f->GetTuft(1)->gameObject()->activeSelf()) << "the rest of the chain stays hidden";
    // A partial cut regrows in the follicle's colour too, which stays white.
    ASSERT_TRUE(f->GrowHair());
    ASSERT_TRUE(f->GrowHair());
    // The chain is three long here, so this cut takes just tuft 2 and the next growth brings that
    // same tuft back.
    ASSERT_TRUE(f->ChopHair(2, true));
    ASSERT_TRUE(f->GrowHair());
    EXPECT_EQ(f->GetTuft(2)->hairCol, Color::White());
}

TEST_F(FolicleTest, GrowingStopsWhenTheChainIsFull) {
    Folicle* f = Ready();
    // Four of the six tufts are out after Ready, so two growths fill the chain and the third is
    // refused.
    EXPECT_TRUE(f->GrowHair());
    EXPECT_TRUE(f->GrowHair());
    EXPECT_FALSE(f->GrowHair());
    EXPECT_EQ(f->GetFolicleLength(), 6);
    Step(30);
    EXPECT_NEAR(f->GetTuft(5)->tuftSprite->transform()->localScale().x, f->GetTuft(5)->size, 1e-5f)
        << "the growth animation ends at full size";
}

TEST_F(FolicleTest, ATuftRegrownWhileFallingSnapsBackOntoTheChain) {
    Folicle* f = Ready();
    Tuft* root = f->GetTuft(0);
    const engine::Vector3 home = root->transform()->position();
    ASSERT_TRUE(f->ChopHair(0, true));
    // Twenty frames move the tuft away from home but leave it in mid-fall, which the assertion
    // below confirms before the regrowth.
    Step(20);
    ASSERT_TRUE(root->falling());
    ASSERT_TRUE(f->GrowHair());
    EXPECT_FALSE(root->falling());
    EXPECT_EQ(root->transform()->parent(), f->transform());
    EXPECT_NEAR((root->transform()->position() - home).Magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(root->Collider()->enabled());
    // Extra frames show that the fall no longer drives the position; a leftover velocity would
    // move the tuft off again.
    Step(5);
    EXPECT_NEAR((root->transform()->position() - home).Magnitude(), 0.0f, 1e-4f) << "and stays there";
}

TEST_F(FolicleTest, CombingFollowsTheDragOnlyAboveTheThreshold) {
    Folicle* f = Ready();
    Tuft* tip = f->GetTuft(5);
    const float before = tip->targetAngle();
    // 0.017 squared is 0.000289, below 0.0003, so the target stays put, yet the call still returns
    // true.
    EXPECT_TRUE(f->CombHair(5, {0.017f, 0.0f, 0.0f}));  // just under sqrt(0.0003) per frame
    EXPECT_FLOAT_EQ(tip->targetAngle(), before);
    // A drag of 0.1 or more turns the target fully to the drag: to the right is -90 degrees.
    f->GetTuft(0)->SetTargetAngle(-90.0f);
    // The root was set to -90 first so that both ends agree after the comb and clamping has
    // nothing to pull apart.
    EXPECT_TRUE(f->CombHair(5, {0.1f, 0.0f, 0.0f}));
    EXPECT_NEAR(engine::Mathf::DeltaAngle(tip->targetAngle(), -90.0f), 0.0f, 1e-3f);
    // A slower drag bends it part of the way: 0.05 is half.
    tip->SetTargetAngle(0.0f);
    f->GetTuft(0)->SetTargetAngle(0.0f);
    f->CombHair(5, {0.0f, -0.05f, 0.0f});  // straight down: 180 degrees
    // Half of 180 is 90; the ends are then pulled to 60 apart about their middle, 45.
    EXPECT_NEAR(std::fabs(tip->targetAngle()), 75.0f, 1e-3f);
    // Magnitudes are compared because straight down is equally far from upright either way round.
    EXPECT_NEAR(std::fabs(f->GetTuft(0)->targetAngle()), 15.0f, 1e-3f);
    EXPECT_GT(f->wobble(), 0.0f);
}

TEST_F(FolicleTest, AFullCombTurnsTheTargetToTheDragAngleExactly) {
    Folicle* f = Ready();
    Tuft* tip = f->GetTuft(5);
    // The drag angle is atan2 x 57.29578 - 90; 180 / pi in float is one step off it for these.
    struct Case {
        float x, y;
    };
    for (const Case c : {Case{-0.1f, -0.097f}, Case{-0.1f, -0.095f}, Case{0.1f, 0.0f}, Case{-0.07f, 0.12f}}) {
        // LerpAngle from 0 brings the angle into the form the comb yields: for (-0.1, -0.097) the
        // raw value is about -225.9, which becomes about 134.1. All four drags are at least 0.1
        // long, so the weight is 1.
        const float expected = engine::Mathf::LerpAngle(0.0f, std::atan2(c.y, c.x) * 57.29578f - 90.0f, 1.0f);
        tip->SetTargetAngle(0.0f);
        f->GetTuft(0)->SetTargetAngle(expected);  // the ends stay together, so ClampAngles leaves the tip
        f->CombHair(5, {c.x, c.y, 0.0f});
        // The comparison has no tolerance on purpose, since a single float step of difference is
        // what this test is there to catch.
        EXPECT_EQ(tip->targetAngle(), expected) << c.x << ", " << c.y;
    }
}

TEST_F(FolicleTest, ClampAnglesPullsEndsSixtyApartAndSpreadsTheInnerTufts) {
    Folicle* f = Ready();
    f->GetTuft(0)->SetTargetAngle(10.0f);
    f->GetTuft(5)->SetTargetAngle(110.0f);
    // The ends are 100 apart about a middle of 60, so they move to 60 - 30 = 30 and 60 + 30 = 90.
    f->ClampAngles();
    EXPECT_NEAR(f->GetTuft(0)->targetAngle(), 30.0f, 1e-4f);
    EXPECT_NEAR(f->GetTuft(5)->targetAngle(), 90.0f, 1e-4f);
    // The spread divides by the six tufts, not the five gaps: the inner ones get 40, 50, 60 and
    // 70, which leaves a step of 20 up to the tip at 90.
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(f->GetTuft(j)->targetAngle(), 30.0f + 60.0f * j / 6.0f, 1e-4f) << "inner tuft " << j;
    }
    // The other way round, and across the 180-degree seam.
    f->GetTuft(0)->SetTargetAngle(170.0f);
    f->GetTuft(5)->SetTargetAngle(-90.0f);  // 100 degrees on from 170
    // The short way from 170 to -90 is up by 100, so the middle is 220 and the ends become 190 and
    // 250. Targets are not wrapped back below 180.
    f->ClampAngles();
    EXPECT_NEAR(f->GetTuft(0)->targetAngle(), 190.0f, 1e-4f);
    EXPECT_NEAR(f->GetTuft(5)->targetAngle(), 250.0f, 1e-4f);
    // Within 60 degrees the ends stay.
    f->GetTuft(0)->SetTargetAngle(0.0f);
    f->GetTuft(5)->SetTargetAngle(-40.0f);
    f->ClampAngles();
    EXPECT_FLOAT_EQ(f->GetTuft(5)->targetAngle(), -40.0f);
    // The inner tufts are spread again even when the ends are left alone: 3 / 6 of -40 is -20.
    EXPECT_NEAR(f->GetTuft(3)->targetAngle(), -20.0f, 1e-4f);
}

TEST_F(FolicleTest, TheWobbleSwaysTheRootAndDiesDown) {
    Folicle* f = Ready();
    // A reset leaves the wobble at its cap already, so it is cleared first to make the cap below
    // the work of AddWobble.
    f->StopWobble();
    f->AddWobble(1000.0f);
    EXPECT_FLOAT_EQ(f->wobble(), 2.0f) << "capped";
    EXPECT_GE(f->wobblePhase, 4.0f);
    EXPECT_LE(f->wobblePhase, 12.0f);
    const float rootTarget = f->GetTuft(0)->targetAngle();
    Step();
    EXPECT_NE(f->GetTuft(0)->targetAngle(), rootTarget);
    // The wobble loses 1.4 a second, so a full 2.0 lasts about 1.43 seconds. It then rests at
    // exactly zero and does not go negative.
    EXPECT_NEAR(f->wobble(), 2.0f - 1.4f * kFrame, 1e-4f);
    Step(120);
    EXPECT_FLOAT_EQ(f->wobble(), 0.0f);
}

TEST_F(FolicleTest, ResetGivesFourFreshBaseColouredTuftsWithFullWobble) {
    Folicle* f = Ready();
    f->GrowHair();
    f->GetTuft(1)->ApplyColour({0, 0, 1, 1});
    ASSERT_TRUE(f->ChopHair(2, true));
    // By now the chain has been grown, dyed, cut in mid-chain and stilled, so each check below
    // would fail if the reset skipped its part.
    f->StopWobble();
    f->ResetFolicle();
    EXPECT_EQ(f->GetFolicleLength(), 4);
    for (int i = 0; i < 6; ++i) {
        Tuft* t = f->GetTuft(i);
        EXPECT_EQ(t->hairCol, t->BaseColour());
        EXPECT_EQ(Attached(t), i < 4) << i;
        EXPECT_LE(std::fabs(t->currentAngle()), 10.0f);
    }
    EXPECT_FLOAT_EQ(f->wobble(), 2.0f);
}

// Each tuft of the attached chain turns a step further than the one before, toward `side`.
TEST_F(FolicleTest, TheCurlerRollsTheAttachedChainUpFromItsRoot) {
    MakeTools();
    MakeHair({{0, 0}});
    hair->Init();
    game::Folicle* f = FolicleAt(0);
    ASSERT_EQ(f->GetFolicleLength(), 4);
    // Thirty strokes let the targets settle; after fewer, the even steps between neighbours might
    // not yet hold within the tolerance.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(f->CurlHair(1.0f));
    const float root = f->GetTuft(0)->targetAngle();
    for (int j = 1; j < 4; ++j) {
        // Comparing through DeltaAngle ignores whole turns, which a rolled-up chain can add.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(root + game::Folicle::kCurlStep * j, f->GetTuft(j)->targetAngle()), 0.0f,
                    0.01f)
            << j;
    }
    f->ChopHair(1, true);
    EXPECT_FALSE(f->CurlHair(-1.0f)) << "one tuft is too short to curl";
}

}  // namespace
}  // namespace wooltest
