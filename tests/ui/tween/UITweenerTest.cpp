/*
 * Checks the tweens by stepping the engine frame by frame and reading back the transform, panel
 * alpha or sprite colour they drive. Most tests start from one half-second slide that is created
 * disabled, set it going through a play call, and count frames of 1/60 s, so 30 frames make a full
 * run. Values on the way are compared with a tolerance, while the ends must match exactly. A tween
 * is also expected to disable itself once it arrives, which is how the tests tell a finished run
 * from a running one.
 */
#include "ui/tween/UITweener.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenColor.h"
#include "ui/tween/TweenPosition.h"
#include "ui/tween/TweenScale.h"
#include "ui/tween/UIPlayTween.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UISprite.h"

namespace wooltest {
namespace {

using engine::Vector3;

class UITweenerTest : public EngineFixture {
protected:
    // Builds a disabled slide covering 340 units in 0.5 s, so it stays put until a test plays it
    // and settings such as delay or step rate can be changed first.
    ui::TweenPosition* MakeSlide() {
        engine::GameObject* tray = engine::GameObject::Create("Tray");
        auto* tween = tray->AddComponent<ui::TweenPosition>();
        tween->SetEnabled(false);
        tween->from = {0, -1100, 0};
        tween->to = {0, -760, 0};
        tween->duration = 0.5f;
        return tween;
    }
};

TEST_F(UITweenerTest, HelloATweenReachesItsEndAtItsDurationAndReturnsOnReverse) {
    ui::TweenPosition* tween = MakeSlide();
    tween->PlayForward();
    Step(15);  // a quarter of a second: half way
    // 15 of 30 frames is half the time, and -1100 + 0.5 * 340 = -930.
    EXPECT_NEAR(tween->transform()->localPosition().y, -930.0f, 0.01f);
    Step(14);
    EXPECT_TRUE(tween->enabled());
    Step();  // 30 frames of 1/60 s: the duration
    EXPECT_EQ(tween->transform()->localPosition().y, -760.0f);
    EXPECT_FALSE(tween->enabled());
    tween->PlayReverse();
    Step(30);
    EXPECT_EQ(tween->transform()->localPosition().y, -1100.0f);
    EXPECT_FALSE(tween->enabled());
}

// A stepped idle motion: at 12 steps a second on a 60 Hz clock the value shown changes on one
// frame in five and stands still between, yet it keeps its pace and still ends on time.
TEST_F(UITweenerTest, ASteppedTweenMovesOnlyAtItsStepsAndKeepsItsPace) {
    ui::TweenPosition* tween = MakeSlide();
    tween->stepsPerSecond = 12.0f;
    tween->PlayForward();
    int changes = 0;
    float last = tween->transform()->localPosition().y;
    // Stops one frame short of the 30-frame duration, so the last jump to the end can be checked
    // on its own below.
    for (int frame = 0; frame < 29; ++frame) {
        Step();
        const float y = tween->transform()->localPosition().y;
        changes += y != last;
        last = y;
    }
    // 60 / 12 gives a step every 5 frames, so 29 frames hold five full steps; the range leaves
    // room for where the first one falls.
    EXPECT_GE(changes, 5);
    EXPECT_LE(changes, 7) << "about 12 changes a second over half a second";
    EXPECT_NEAR(last, -760.0f, 340.0f / 6.0f + 0.5f) << "at most a step (a twelfth of a second) behind";
    Step();
    EXPECT_EQ(tween->transform()->localPosition().y, -760.0f) << "the end shows at once";
    EXPECT_FALSE(tween->enabled());
}

TEST_F(UITweenerTest, ResetGoesBackToTheBeginningOfTheDirection) {
    ui::TweenPosition* tween = MakeSlide();
    tween->PlayForward();
    Step(10);
    tween->ResetToBeginning();
    // No frame is stepped between the reset and this check, so the reset itself must write the
    // position.
    EXPECT_EQ(tween->transform()->localPosition().y, -1100.0f);
    tween->PlayReverse();
    tween->ResetToBeginning();
    EXPECT_EQ(tween->transform()->localPosition().y, -760.0f);
}

TEST_F(UITweenerTest, ACurveShapesTheWay) {
    ui::TweenPosition* tween = MakeSlide();
    // Stays at the start until the very end of the time.
    tween->animationCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.99f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    tween->PlayForward();
    // Frame 20 is two thirds of the time, well before the key at 0.99, so the curve still gives 0.
    Step(20);
    EXPECT_NEAR(tween->transform()->localPosition().y, -1100.0f, 0.01f);
    Step(10);
    EXPECT_EQ(tween->transform()->localPosition().y, -760.0f);
}

TEST_F(UITweenerTest, ADelayedStartIsAScheduledInvocation) {
    ui::TweenPosition* tween = MakeSlide();
    tween->delay = 0.25f;
    tween->PlayForward();
    EXPECT_TRUE(tween->IsInvoking());
    EXPECT_FALSE(tween->enabled());
    // The delay lasts 15 frames; the sixteenth makes sure the invocation has fired.
    Step(16);  // past the delay
    EXPECT_FALSE(tween->IsInvoking());
    EXPECT_TRUE(tween->enabled());
    // One frame more than the duration.
    Step(31);
    EXPECT_EQ(tween->transform()->localPosition().y, -760.0f);
}

TEST_F(UITweenerTest, AlphaFadesThePanelAndColourTintsTheWidget) {
    engine::GameObject* page = engine::GameObject::Create("Page");
    auto* panel = page->AddComponent<ui::UIPanel>();
    auto* fade = page->AddComponent<ui::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = 0.5f;
    fade->PlayForward();
    // Shows the starting alpha at once, before a frame has run.
    fade->ResetToBeginning();
    EXPECT_EQ(panel->alpha, 0.0f);
    engine::GameObject* swatch = engine::GameObject::Create("Swatch", page->transform());
    auto* sprite = swatch->AddComponent<ui::UISprite>();
    auto* tint = swatch->AddComponent<ui::TweenColor>();
    tint->from = engine::Color::White();
    tint->to = engine::Color::Red();
    tint->duration = 0.5f;
    tint->PlayForward();
    Step(30);
    EXPECT_EQ(panel->alpha, 1.0f);
    EXPECT_EQ(sprite->color, engine::Color::Red());
}

TEST_F(UITweenerTest, APlayTweenPlaysItsTargetsTweensInItsDirection) {
    ui::TweenPosition* slide = MakeSlide();
    auto* scale = slide->gameObject()->AddComponent<ui::TweenScale>();
    scale->SetEnabled(false);
    // Only the far end is set: the closing check for a scale of 1 relies on the default start.
    scale->to = {2, 2, 2};
    scale->duration = 0.5f;
    engine::GameObject* button = engine::GameObject::Create("Button");
    auto* play = button->AddComponent<ui::UIPlayTween>();
    play->tweenTarget = slide->gameObject();
    play->playDirection = ui::UIPlayTween::Direction::Reverse;
    play->resetOnPlay = true;
    play->Play(true);  // this play tween's forward is its tweens' reverse
    EXPECT_EQ(slide->direction(), -1);
    EXPECT_EQ(slide->transform()->localPosition().y, -760.0f);  // reset to the end it starts from
    Step(30);
    EXPECT_EQ(slide->transform()->localPosition().y, -1100.0f);
    EXPECT_EQ(slide->transform()->localScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace wooltest
