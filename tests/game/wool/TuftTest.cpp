/*
 * Follows the root tuft of a single follicle as it turns, takes dye, air and glitter, and is
 * washed or regrown. Its angle has a target and a current value: setters change the target, and
 * stepped frames ease the current value toward it and write the rotation. Dye, fluff and glitter
 * build up call by call and show at once, without a frame. The follicle's wobble also moves the
 * root's target, so tests that measure angles stop it first.
 */
#include "game/wool/Tuft.h"

#include "game/wool/Folicle.h"

#include <gtest/gtest.h>

#include "tests/game/GroomingFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace wooltest {
namespace {

using engine::Color;
using game::Tuft;

class TuftTest : public GroomingFixture {
protected:
    Tuft* RootTuft() {
        MakeTools();
        MakeHair({{0, 0}});
        hair->Init();
        Step();
        return FolicleAt(0)->GetTuft(0);
    }
};

TEST_F(TuftTest, HelloATuftTurnsSmoothlyTowardItsTarget) {
    Tuft* t = RootTuft();
    // Without this the wobble would keep shifting the root's target, and the turn would not be a
    // steady approach to one angle.
    FolicleAt(0)->StopWobble();
    t->SetTargetAngle(t->currentAngle() + 40.0f);
    float previous = t->currentAngle();
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_GE(t->currentAngle(), previous - 1e-4f) << "never backs off";
        previous = t->currentAngle();
    }
    EXPECT_NEAR(t->currentAngle(), t->targetAngle(), 0.05f);
    const engine::Quaternion shown = t->transform()->rotation();
    // The angle is held in world space, on top of the base rotation, and not relative to the
    // parent.
    const engine::Quaternion expected = t->baseRotation() * engine::Quaternion::Euler(0, 0, t->currentAngle());
    EXPECT_NEAR(engine::Quaternion::Angle(shown, expected), 0.0f, 0.01f);
}

// A tuft at rest leaves its transform alone, yet still holds its angle when its parent turns
// or something else turns it.
TEST_F(TuftTest, ATuftAtRestKeepsItsAngleWhenItsParentOrItselfIsTurned) {
    Tuft* t = RootTuft();
    FolicleAt(0)->StopWobble();
    // TurnTo puts the current angle and the target at 20 together, so there is no turn left to
    // ease and the tuft can fall asleep within two frames.
    t->TurnTo(20.0f);
    Step(2);
    const auto expectShown = [t](const char* after) {
        const engine::Quaternion expected = t->baseRotation() * engine::Quaternion::Euler(0, 0, 20.0f);
        EXPECT_NEAR(engine::Quaternion::Angle(t->transform()->rotation(), expected), 0.0f, 0.01f) << after;
    };
    expectShown("at rest");
    EXPECT_TRUE(t->asleep()) << "nothing to do";

    // Turning the parent carries the tuft along, so it has to notice while asleep and correct its
    // own rotation in the next frame.
    FolicleAt(0)->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    Step();
    expectShown("the follicle turned");

    t->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -45));
    Step();
    expectShown("the tuft turned");

    // The tuft needs quiet frames to fall asleep again, so that the new target is given to a
    // sleeping tuft and not one still awake from the last correction.
    Step(2);
    ASSERT_TRUE(t->asleep());
    t->SetTargetAngle(50.0f);
    Step(60);
    EXPECT_NEAR(t->currentAngle(), 50.0f, 0.05f) << "a new target wakes it";
}

// A root tuft whose sprite and later tufts are hidden is placed by nothing but itself (no
// child tuft, drawing or collider reads it), and a turn of its follicle after the tuft last
// set its rotation still reaches it.
TEST_F(TuftTest, ARootTuftNothingElseReadsHoldsItsAngleWhenItsFollicleTurns) {
    Tuft* t = RootTuft();
    game::Folicle* folicle = FolicleAt(0);
    folicle->StopWobble();
    t->tuftSprite->SetActive(false);
    folicle->GetTuft(1)->gameObject()->SetActive(false);
    t->TurnTo(25.0f);
    // This frame lets the tuft write its rotation before the follicle turns, which is the order
    // under test.
    Step();

    folicle->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    Step();

    const engine::Quaternion expected = t->baseRotation() * engine::Quaternion::Euler(0, 0, 25.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(t->transform()->rotation(), expected), 0.0f, 0.01f);
}

TEST_F(TuftTest, OneSmoothingStepMatchesTheCriticallyDampedFormula) {
    Tuft* t = RootTuft();
    FolicleAt(0)->StopWobble();
    t->TurnTo(0.0f);
    t->SetTargetAngle(350.0f);  // the shorter way is 10 degrees down
    Step();
    const float omega = 2.0f / 0.05f, x = omega * kFrame;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The tuft starts at rest, so the starting speed drops out of temp. The distance is 0 - (-10)
    // = 10, and the result stays on the negative side, not wrapped up toward 350.
    const float change = 10.0f, temp = omega * change * kFrame;
    EXPECT_NEAR(t->currentAngle(), -10.0f + (change + temp) * k, 1e-3f);
    EXPECT_NEAR(t->angleSpeed(), -omega * temp * k, 1e-2f);
}

TEST_F(TuftTest, DyeApproachesTheColourGeometricallyTimesTheBase) {
    Tuft* t = RootTuft();
    const Color dye{0.2f, 0.4f, 1.0f, 0.5f};
    t->ApplyColour(dye);
    // Each call covers 5% of what is left: red goes from 1 to 0.96 and alpha from 1 to 0.975.
    EXPECT_NEAR(t->hairCol.r, 1.0f - 0.8f * 0.05f, 1e-5f);
    EXPECT_NEAR(t->hairCol.a, 1.0f - 0.5f * 0.05f, 1e-5f);
    // After 201 calls in all, 0.8 x 0.95^201, or about 0.00003, is left: inside the tolerance but
    // still not equal.
    for (int i = 0; i < 200; ++i) t->ApplyColour(dye);
    EXPECT_NEAR(t->hairCol.r, 0.2f, 1e-4f);
    EXPECT_NE(t->hairCol.r, 0.2f) << "never quite there";
    // The dye is stored by itself and multiplied by the base colour only for drawing.
    EXPECT_EQ(t->SpriteRenderer()->material().color, t->hairCol * t->BaseColour());
    t->CleanTuft();
    EXPECT_EQ(t->hairCol, t->BaseColour());
}

TEST_F(TuftTest, TheSpriteKeepsItsRandomSpinAsAnOffset) {
    Tuft* t = RootTuft();
    auto* flat = t->tuftSprite->GetComponent<game::FlatSprite>();
    ASSERT_NE(flat, nullptr);
    EXPECT_FALSE(flat->enabled()) << "it acts once";
    // From then on the sprite turns with its tuft: the spin stays as the same offset.
    FolicleAt(0)->StopWobble();
    const engine::Quaternion tuftBefore = t->transform()->rotation();
    const engine::Quaternion spriteBefore = t->tuftSprite->transform()->rotation();
    t->SetTargetAngle(t->currentAngle() + 50.0f);
    Step(30);
    const engine::Quaternion tuftAfter = t->transform()->rotation();
    // The turn must really be large, or the offset check below would pass with a sprite that never
    // moved.
    ASSERT_GT(engine::Quaternion::Angle(tuftBefore, tuftAfter), 40.0f);
    // The tuft's world turn since the start, applied on the left of the sprite's old rotation, is
    // where a rigidly attached sprite must end up.
    const engine::Quaternion expected = tuftAfter * tuftBefore.Inverse() * spriteBefore;
    EXPECT_NEAR(engine::Quaternion::Angle(t->tuftSprite->transform()->rotation(), expected), 0.0f, 0.01f);
}

TEST_F(TuftTest, MarkCutSwitchesTheTriggerOff) {
    Tuft* t = RootTuft();
    t->MarkCut(true);
    EXPECT_FALSE(t->Collider()->enabled());
    t->MarkCut(false);
    EXPECT_TRUE(t->Collider()->enabled());
}

// The dryer's air from below-left lays the tuft over up-right and puffs it up, to a ceiling.
TEST_F(TuftTest, TheDryerLaysTheTuftOverWithTheAirAndPuffsItUp) {
    Tuft* t = RootTuft();
    Step(20);  // grown
    const float before = t->tuftSprite->transform()->localScale().x;
    // The same convention as combing: atan2 of (1, 1) is 45 degrees, less 90.
    const float air = -45.0f;  // degrees from upright: toward the upper right
    t->Blow({1.0f, 1.0f, 0.0f});
    EXPECT_GT(t->fluff, 1.0f);
    EXPECT_GT(t->tuftSprite->transform()->localScale().x, before) << "bigger on the first puff of air";
    EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(t->targetAngle(), air)), 45.0f);
    // Repeated air must stop at kMaxFluff and bring the target all the way to the air's direction,
    // not past it.
    for (int i = 0; i < 40; ++i) t->Blow({1.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(t->fluff, Tuft::kMaxFluff);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(t->targetAngle(), air), 0.0f, 0.01f);
    EXPECT_NEAR(t->tuftSprite->transform()->localScale().x, t->size * Tuft::kMaxFluff, 1e-5f);
}

TEST_F(TuftTest, GlitterLeavesAGrowingSparkleOverTheTuftUntilItIsWashedOrRegrown) {
    Tuft* t = RootTuft();
    hair->glitterSprite = engine::Sprite::Create(std::make_shared<engine::Texture>(64, 64), {0, 0, 64, 64});
    t->AddGlitter();
    engine::Transform* sparkle = t->tuftSprite->transform()->Find("Glitter");
    ASSERT_NE(sparkle, nullptr) << "a sparkle on the first spray";
    EXPECT_TRUE(sparkle->gameObject()->activeSelf());
    const auto* renderer = sparkle->GetComponent<engine::SpriteRenderer>();
    EXPECT_GT(renderer->sortingOrder, t->SpriteRenderer()->sortingOrder) << "drawn over its own wool";
    const float first = sparkle->localScale().x;
    // Eleven sprays in all fill the glitter to its ceiling of 1.
    for (int i = 0; i < 10; ++i) t->AddGlitter();
    EXPECT_FLOAT_EQ(t->glitter, 1.0f);
    EXPECT_GT(sparkle->localScale().x, first);
    t->CleanTuft();
    EXPECT_EQ(t->glitter, 0.0f);
    EXPECT_FALSE(sparkle->gameObject()->activeSelf());
    t->AddGlitter();
    // Washing hides the sparkle and does not destroy it, so later sprays reuse the one child and
    // do not pile up new ones.
    EXPECT_EQ(t->tuftSprite->transform()->Find("Glitter"), sparkle) << "the same sparkle comes back";
    t->RestoreStartSetup(Color::White());
    EXPECT_FALSE(sparkle->gameObject()->activeSelf()) << "new wool has no glitter";
}

TEST_F(TuftTest, WashingAndRegrowingLayTheFluffFlat) {
    Tuft* t = RootTuft();
    // The growth animation also sets the sprite's scale, so it has to finish before the scale can
    // be compared with the plain size.
    Step(20);
    for (int i = 0; i < 5; ++i) t->Blow({0.0f, 1.0f, 0.0f});
    t->CleanTuft();
    EXPECT_EQ(t->fluff, 1.0f);
    // No frame is stepped after the wash: the scale has to drop back within the call itself.
    EXPECT_FLOAT_EQ(t->tuftSprite->transform()->localScale().x, t->size);
    for (int i = 0; i < 5; ++i) t->Blow({0.0f, 1.0f, 0.0f});
    t->RestoreStartSetup(Color::White());
    EXPECT_EQ(t->fluff, 1.0f);
}

}  // namespace
}  // namespace wooltest
