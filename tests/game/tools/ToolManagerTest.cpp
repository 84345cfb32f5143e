/*
 * Checks the tool manager from choosing a tool to taking its strokes back. A choice by button name
 * sets the current tool, dye and glow; each frame then places the contact area under the finger
 * and updates the drag vector, spray and cut particles. The later fixtures draw whole strokes
 * through that same path and compare the wool before and after, with the manager's record as the
 * list of steps to undo. Much of the state is settled in a frame update, so a test has to step
 * after moving or lifting the finger before it reads the result.
 */
#include "game/tools/ToolManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/GroomingFixture.h"
#include "game/tools/WashTrigger.h"
#include "ui/input/UIButton.h"
#include "ui/widgets/UISprite.h"

namespace wooltest {
namespace {

using game::ToolManager;

class ToolManagerTest : public GroomingFixture {
protected:
    void SetUp() override {
        GroomingFixture::SetUp();
        MakeTools();
        MakeSounds();
        Step();  // the tool manager's set-up
    }
    // A name with no matching button gives false, the same answer as a button whose glow is off.
    bool Glowing(const std::string& button) const {
        for (const auto& b : tools->toolSprites) {
            if (b->name() == button) return b->GetComponent<game::ToolButton>()->glowSprite->activeSelf();
        }
        return false;
    }
    // Used beside `Glowing` to show that the previous button's glow went out, which a look at the
    // chosen button alone would miss.
    int GlowCount() const {
        int n = 0;
        for (const auto& b : tools->toolSprites) n += b->GetComponent<game::ToolButton>()->glowSprite->activeSelf();
        return n;
    }
    bool Playing(game::SoundManager::eSfx s) const { return sounds->sfx[s]->isPlaying(); }
};

TEST_F(ToolManagerTest, HelloTheScissorsAreChosenAtStartAndTheAreaIsOff) {
    EXPECT_EQ(tools->currentTool, ToolManager::ET_SCISSORS);
    EXPECT_TRUE(Glowing("Scissors"));
    EXPECT_EQ(GlowCount(), 1);
    EXPECT_FALSE(tools->ToolIsActive());
    // The set-up step finds the input manager by itself; nothing in this fixture's own code
    // assigns it.
    EXPECT_EQ(tools->inp.Get(), game::InputManager::sInst.Get());
    EXPECT_TRUE(Playing(game::SoundManager::SFX_TOOL_SEELCT));
}

// The set-up itself, watched from before the first frame.
class ToolManagerSetUpTest : public GroomingFixture {};

// Effects and button widgets are attached before the first step, because the set-up that tints and
// configures them runs in that step.
TEST_F(ToolManagerSetUpTest, ColourButtonsShowTheirDyeAndTheScissorsAreChosenAndLogged) {
    MakeTools();
    MakeSounds();
    game::Global::debugLogging = true;
    tools->selectedFX = engine::GameObject::Create("Selected")->AddComponent<engine::ParticleSystem>();
    tools->puffFX = engine::GameObject::Create("Puff")->AddComponent<engine::ParticleSystem>();
    for (const auto& button : tools->toolSprites) {
        button->AddComponent<ui::UISprite>();
        button->AddComponent<ui::UIButton>();
    }
    Step();
    EXPECT_EQ(tools->selectedFX->material().renderQueue, ToolManager::kSelectedFXRenderQueue);
    for (int i = 0; i < static_cast<int>(tools->toolSprites.size()); ++i) {
        const auto* widget = tools->toolSprites[i]->GetComponent<ui::UISprite>();
        const auto* button = tools->toolSprites[i]->GetComponent<ui::UIButton>();
        // The tool buttons (before the pots and after them) keep their own look.
        const int pot = i - ToolManager::kFirstColourButton;
        const bool isPot = pot >= 0 && pot < static_cast<int>(tools->dyeColours.size());
        const engine::Color shown = isPot ? tools->dyeColours[pot] : engine::Color::White();
        EXPECT_EQ(widget->color, shown) << i;
        if (!isPot) continue;
        // All four state colours must carry the dye, otherwise the pot would change colour when it
        // is hovered, pressed or disabled.
        for (const engine::Color c : {button->defaultColor, button->hover, button->pressed, button->disabledColor}) {
            EXPECT_EQ(c, shown) << i;
        }
    }
    EXPECT_EQ(tools->currentTool, ToolManager::ET_SCISSORS);
    // One log line proves the scissors were chosen through `ToolSelect`, and just once.
    EXPECT_EQ(console_.Count("ToolSelect: Scissors"), 1) << console_.All();
    EXPECT_FALSE(tools->puffFX->emissionEnabled);
}

TEST_F(ToolManagerTest, ToolsAreChosenByTheirButtonsExactName) {
    struct Case {
        const char* name;
        ToolManager::eTools tool;
        int glows;
        game::DyePattern::Kind pattern = game::DyePattern::Plain;
    };
    using game::DyePattern;
    // The cases run in order on one manager, so each starts from the tool, glow and pattern left
    // by the one before. A name in the wrong case still picks its tool but lights no button.
    // "Colour9" follows "scissors" and must leave the scissors as the tool with no glow, and
    // "Colour1" after "Dots" shows that a plain dye clears the pattern.
    const Case cases[] = {{"Clippers", ToolManager::ET_CLIPPERS, 1}, {"Comb", ToolManager::ET_COMB, 1},
                          {"Grower", ToolManager::ET_GROWER, 1},     {"Colour3", ToolManager::ET_COLOUR, 1},
                          {"colour3", ToolManager::ET_COLOUR, 0},    {"Scissors", ToolManager::ET_SCISSORS, 1},
                          {"scissors", ToolManager::ET_SCISSORS, 0}, {"Colour9", ToolManager::ET_SCISSORS, 0},
                          {"Dryer", ToolManager::ET_DRYER, 1},       {"Curler", ToolManager::ET_CURLER, 1},
                          {"Glitter", ToolManager::ET_GLITTER, 1},   {"glitter", ToolManager::ET_GLITTER, 0},
                          {"Rainbow", ToolManager::ET_COLOUR, 1, DyePattern::Rainbow},
                          {"Dots", ToolManager::ET_COLOUR, 1, DyePattern::Dots},
                          {"Colour1", ToolManager::ET_COLOUR, 1},  // a plain dye after a pattern
                          {"Stripes", ToolManager::ET_COLOUR, 1, DyePattern::Stripes}};
    for (const Case& c : cases) {
        tools->ToolSelect(c.name);
        EXPECT_EQ(tools->currentTool, c.tool) << c.name;
        // The pattern is compared just for names that light a button, so "colour3" is left out of
        // this check.
        if (c.tool == ToolManager::ET_COLOUR && c.glows) {
            EXPECT_EQ(tools->dyePattern, c.pattern) << c.name;
        }
        EXPECT_EQ(GlowCount(), c.glows) << c.name;
        if (c.glows) {
            EXPECT_TRUE(Glowing(c.name)) << c.name;
        }
    }
    // The digit in the name is the index into the dye list; choosing it after "Stripes" also shows
    // that the dye follows the latest choice.
    tools->ToolSelect("Colour3");
    EXPECT_EQ(tools->dyeColour, tools->dyeColours[3]);
}

TEST_F(ToolManagerTest, TheHighlightSitsInFrontOfTheChosenButton) {
    tools->selectedFX = engine::GameObject::Create("Selected")->AddComponent<engine::ParticleSystem>();
    tools->toolSprites[2]->transform()->SetPosition({1, -2, 0});  // "Comb"
    tools->ToolSelect("Comb");
    EXPECT_EQ(tools->selectedFX->transform()->parent(), tools->toolSprites[2]->transform());
    // The highlight takes the button's x and y but lies one unit nearer in z: a button at (1, -2,
    // 0) puts it at (1, -2, -1).
    EXPECT_EQ(tools->selectedFX->transform()->position(), (engine::Vector3{1, -2, -1}));
}

TEST_F(ToolManagerTest, TheContactAreaFollowsTheFingerOnTheHeadOnly) {
    PressAt({0.3f, 0.4f, 0});
    Step();
    ASSERT_TRUE(tools->ToolIsActive());
    const engine::Vector3 at = tools->toolColliderObj->transform()->position();
    EXPECT_NEAR(at.x, 0.3f, 1e-3f);
    EXPECT_NEAR(at.y, 0.4f, 1e-3f);
    // The finger gives just x and y; the depth comes from the head's surface. With x 0.3 and y 0.4
    // the flat distance is 0.5, so z must be about 1.41 in size to reach 1.5.
    EXPECT_NEAR(at.Magnitude(), 1.5f, 1e-3f) << "on the head's surface";
    EXPECT_FLOAT_EQ(tools->toolCollider->radius, kToolRadius);
    // About 2.69 from the centre, well outside the radius of 1.5, while the finger is still down.
    MoveTo({1.9f, 1.9f, 0});  // off the head
    Step();
    EXPECT_FALSE(tools->ToolIsActive());
    MoveTo({0, 0, 0});
    Step();
    EXPECT_TRUE(tools->ToolIsActive());
    nav->currentPage = game::EP_TITLE;
    Step();
    EXPECT_FALSE(tools->ToolIsActive()) << "only on the barber page";
    // The page goes back to the barber first, so that the lift alone accounts for the area being
    // off at the end.
    nav->currentPage = game::EP_BARBER;
    Step();
    Lift();
    Step();
    EXPECT_FALSE(tools->ToolIsActive());
}

TEST_F(ToolManagerTest, ChoosingAToolWhileHeldSwitchesTheAreaOffUntilTheNextFrame) {
    PressAt({0, 0, 0});
    Step();
    ASSERT_TRUE(tools->ToolIsActive());
    // Gives the comb a radius of its own, so the last check can tell that the area took the new
    // tool's size when it came back on.
    tools->toolRadius[ToolManager::ET_COMB] = 0.35f;
    tools->ToolSelect("Comb");
    EXPECT_FALSE(tools->ToolIsActive());
    Step();
    EXPECT_TRUE(tools->ToolIsActive());
    EXPECT_FLOAT_EQ(tools->toolCollider->radius, 0.35f);
}

TEST_F(ToolManagerTest, TheDragVectorAtThirtyFramesASecondIsFourTimesThatAtSixty) {
    // The same finger speed, 0.6 world units a second to the right, at two frame rates.
    auto dragX = [this](float dt) {
        const float speed = 0.6f;  // world units per second
        float x = -0.2f;
        PressAt({x, 0, 0});
        Step(1, dt);
        for (int i = 0; i < 3; ++i) {
            x += speed * dt;
            MoveTo({x, 0, 0});
            Step(1, dt);
        }
        const float drag = tools->lastDragDir.x;
        Lift();
        Step(1, dt);
        return drag;
    };
    const float at60 = dragX(1.0f / 60.0f);
    const float at30 = dragX(1.0f / 30.0f);
    // At 60 frames a move is 0.01 and the time factor is 1, giving 0.01. At 30 frames the move is
    // 0.02 and the factor 2, giving 0.04, hence the ratio of 4. The tolerances leave room for the
    // curve of the head.
    EXPECT_NEAR(at60, 0.6f / 60.0f, 2e-4f);
    EXPECT_NEAR(at30 / at60, 4.0f, 0.05f);
}

TEST_F(ToolManagerTest, TheDragVectorIsTheMoveTimesFrameTimeThenTimesSixty) {
    // Scaled step by step: the move times the frame time, and that times 60. At 1/60 s a
    // frame the two factors together are exactly 1, the steps one after the other are not.
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 45.0f}) {
        PressAt({-0.2f, 0.1f, 0});
        Step(1, dt);
        // Positions are read from the contact area and not from the finger, since the drag is
        // measured between points on the head's surface.
        const engine::Vector3 from = tools->toolColliderObj->transform()->position();
        MoveTo({0.13f, -0.07f, 0});
        Step(1, dt);
        const engine::Vector3 to = tools->toolColliderObj->transform()->position();
        // Multiplication runs left to right, so the frame time is applied before the 60. The check
        // below is for exact equality; grouping the two factors first can round differently and
        // fail it.
        const engine::Vector3 expected = (to - from) * dt * 60.0f;
        EXPECT_EQ(tools->lastDragDir, expected) << "frame time " << dt;
        EXPECT_EQ(tools->lastDragPos, to);
        Lift();
        Step(1, dt);
    }
}

TEST_F(ToolManagerTest, TheCutParticleFlowFallsToNothingInASecond) {
    tools->tuftCutFX = engine::GameObject::Create("CutFX")->AddComponent<engine::ParticleSystem>();
    tools->flowRate = tools->flowFXMax;
    Step(30);
    // The first 30 frames leave 100 and the next 30 remove the rest, so the rate falls by equal
    // amounts and not by a fraction of itself.
    EXPECT_NEAR(tools->flowRate, 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(tools->tuftCutFX->emissionRate, tools->flowRate);
    Step(30);
    EXPECT_NEAR(tools->flowRate, 0.0f, 0.01f);
    Step();
    // Exactly zero after one more frame: the fall stops there and does not go negative.
    EXPECT_EQ(tools->flowRate, 0.0f);
    // A request far above the maximum is capped at `flowFXMax`.
    tools->SetCutRate(1e6f);
    EXPECT_FLOAT_EQ(tools->flowRate, tools->flowFXMax);
}

TEST_F(ToolManagerTest, TheColourToolSpraysItsDyeWhileItTouches) {
    tools->puffFX = engine::GameObject::Create("Puff")->AddComponent<engine::ParticleSystem>();
    // The effect is attached after the set-up step, so that step could not switch its emission
    // off; it is stopped here by hand.
    tools->puffFX->Stop();
    tools->ToolSelect("Colour1");
    PressAt({0, 0, 0});
    Step();
    EXPECT_TRUE(tools->puffFX->emissionEnabled);
    EXPECT_EQ(tools->puffFX->startColor, tools->dyeColours[1]);
    EXPECT_TRUE(Playing(game::SoundManager::SFX_HAIRSPRAY));
    Lift();
    // Spray and sound are ended by the frame that sees the lifted finger, so the step is needed
    // before the checks.
    Step();
    EXPECT_FALSE(tools->puffFX->emissionEnabled);
    EXPECT_FALSE(Playing(game::SoundManager::SFX_HAIRSPRAY));
}

TEST_F(ToolManagerTest, TheClippersHumFromTheirButtonUntilAnotherToolIsChosen) {
    // Goes through the button's own click handler instead of `ToolSelect`, since the hum is
    // expected to start from there.
    auto click = [this](int button) { tools->toolSprites[button]->GetComponent<game::ToolButton>()->OnClick(); };
    click(0);  // "Clippers"
    EXPECT_EQ(tools->currentTool, ToolManager::ET_CLIPPERS);
    EXPECT_TRUE(Playing(game::SoundManager::SFX_CLIPPERS_IDLE));
    click(2);  // "Comb"
    EXPECT_FALSE(Playing(game::SoundManager::SFX_CLIPPERS_IDLE));
    // Starts the hum again so that `StopToolSounds` has something to stop.
    click(0);
    tools->StopToolSounds();
    EXPECT_FALSE(Playing(game::SoundManager::SFX_CLIPPERS_IDLE));
}

TEST_F(ToolManagerTest, TheToolSpriteShowsOnlyWhileTheAreaIsOn) {
    auto* visualiser = engine::GameObject::Create("Visualiser")->AddComponent<game::ToolVisualiser>();
    for (int i = 0; i < ToolManager::NUM_TOOLS; ++i) {
        // The list is indexed by tool, so a tool without a sprite keeps its place as a null entry;
        // leaving it out would shift the sprites after it.
        visualiser->toolSprites.emplace_back(i == ToolManager::ET_COMB ? nullptr : engine::GameObject::Create("Sprite"));
    }
    Step();
    for (const auto& s : visualiser->toolSprites) EXPECT_TRUE(!s || !s->activeSelf());
    PressAt({0, 0, 0});
    Step();
    EXPECT_EQ(visualiser->currentTool, ToolManager::ET_SCISSORS);
    EXPECT_TRUE(visualiser->toolSprites[ToolManager::ET_SCISSORS]->activeSelf());
    tools->ToolSelect("Comb");  // no sprite for the comb
    Step();
    // `NUM_TOOLS` is one past the last tool and stands for "none shown". The finger is still down
    // and the area is on again after this step, so it is the null entry that leaves nothing to
    // show.
    EXPECT_EQ(visualiser->currentTool, ToolManager::NUM_TOOLS);
    EXPECT_FALSE(visualiser->toolSprites[ToolManager::ET_SCISSORS]->activeSelf());
}

// Grooming strokes drawn with the finger on a patch of wool, and taken back one by one.
class UndoStrokeTest : public GroomingFixture {
protected:
    static constexpr int kStrokeFrames = 10;
    static constexpr int kStillFrames = 100;  // long enough for every sway to die down

    // What the child sees of the wool: lengths, colours and the way each tuft leans.
    struct WoolState {
        // One entry per follicle. The lists below are flat, one entry per attached tuft, follicle
        // after follicle from the root outwards, so their sizes follow from these lengths.
        std::vector<int> lengths;
        std::vector<engine::Color> colours;
        std::vector<float> angles;
        std::vector<float> fluff, glitter;
    };
    struct StrokeCase {
        const char* tool;
        engine::Vector3 from, to;
    };

    void SetUp() override {
        GroomingFixture::SetUp();
        MakeTools();
        MakeSounds(0.3f);
        // Zero for every tool, so that the wait between applications does not thin out a short
        // stroke.
        tools->toolApplyRate.assign(ToolManager::NUM_TOOLS, 0.0f);
        std::vector<engine::Vector2> places;
        // Three rows of seven follicles, x from -0.3 to 0.3 and y from 0.2 to 0.4; the stroke
        // cases below are laid out over this patch.
        for (int row = 0; row < 3; ++row) {
            for (int col = -3; col <= 3; ++col) places.push_back({0.1f * col, 0.2f + 0.1f * row});
        }
        MakeHair(places);
        tools->shampooFrame = engine::GameObject::Create("ShampooFrame");
        wash = tools->shampooFrame->AddComponent<game::WashTrigger>();
        hair->Init();
        Step(kStillFrames);
    }

    // Reads tufts up to the follicle's length, so pieces that were cut off do not enter the
    // comparison.
    WoolState State() const {
        WoolState state;
        for (const auto& f : hair->folicles) {
            state.lengths.push_back(f->GetFolicleLength());
            for (int i = 0; i < f->GetFolicleLength(); ++i) {
                const game::Tuft& tuft = *f->GetTuft(i);
                state.colours.push_back(tuft.hairCol);
                state.angles.push_back(tuft.targetAngle());
                state.fluff.push_back(tuft.fluff);
                state.glitter.push_back(tuft.glitter);
            }
        }
        return state;
    }
    static void ExpectSame(const WoolState& got, const WoolState& want, const std::string& when) {
        EXPECT_EQ(got.lengths, want.lengths) << when;
        EXPECT_EQ(got.colours, want.colours) << when;
        EXPECT_EQ(got.fluff, want.fluff) << when;
        EXPECT_EQ(got.glitter, want.glitter) << when;
        // Stops before the loop when the sizes differ, because the loop indexes both lists. An
        // ASSERT leaves just this helper; the calling test carries on.
        ASSERT_EQ(got.angles.size(), want.angles.size()) << when;
        for (std::size_t i = 0; i < got.angles.size(); ++i) EXPECT_FLOAT_EQ(got.angles[i], want.angles[i]) << when;
    }

    // A stroke from `from` to `to`, or the whole wash for the shampoo; then the wool comes to rest.
    void Draw(const StrokeCase& stroke) {
        tools->ToolSelect(stroke.tool);
        // The wash is run to its end by calling its two events directly: the first makes it a step
        // in the record, the second releases the input lock that choosing the shampoo set.
        if (tools->currentTool == ToolManager::ET_SHAMPOO) {
            wash->WashTriggerAction();
            wash->ShampooFinished();
        } else {
            PressAt(stroke.from);
            Step();
            for (int i = 1; i <= kStrokeFrames; ++i) {
                // Ten equal parts, with the last landing on `to`: from x -0.3 to 0.0, the fifth
                // sample lies at -0.15.
                MoveTo(stroke.from + (stroke.to - stroke.from) * (static_cast<float>(i) / kStrokeFrames));
                Step();
            }
            Lift();
        }
        Step(kStillFrames);
    }

    game::WashTrigger* wash = nullptr;
};

TEST_F(UndoStrokeTest, HelloEachUndoTakesBackOneStrokeOfAnyToolBackToTheUntouchedHead) {
    const std::vector<StrokeCase> kinds = {
        {"Clippers", {-0.3f, 0.3f, 0}, {0.0f, 0.3f, 0}},
        {"Grower", {-0.3f, 0.3f, 0}, {-0.1f, 0.3f, 0}},
        {"Colour0", {-0.2f, 0.2f, 0}, {0.2f, 0.4f, 0}},
        {"Comb", {0.3f, 0.2f, 0}, {-0.1f, 0.3f, 0}},
        {"Scissors", {-0.4f, 1.3f, 0}, {0.3f, 0.3f, 0}},  // across the chains' ends
        {"Colour2", {0.0f, 0.2f, 0}, {0.3f, 0.2f, 0}},
        {"Shampoo", {}, {}},
        {"Colour3", {-0.3f, 0.4f, 0}, {-0.3f, 0.2f, 0}},
        {"Dryer", {0.0f, 0.3f, 0}, {0.2f, 0.3f, 0}},
        {"Curler", {-0.2f, 0.4f, 0}, {0.2f, 0.4f, 0}},
        {"Glitter", {-0.3f, 0.2f, 0}, {0.3f, 0.4f, 0}},
        {"Rainbow", {-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}},
        {"Stripes", {0.2f, 0.2f, 0}, {0.2f, 0.4f, 0}},
        {"Dots", {-0.2f, 0.2f, 0}, {0.0f, 0.4f, 0}},
    };
    // More strokes than a child would take back in one go: every one comes back.
    std::vector<StrokeCase> strokes;
    // Fourteen kinds drawn four times make 56 strokes, so the later rounds work on wool that is
    // already cut, dyed and curled.
    for (int round = 0; round < 4; ++round) strokes.insert(strokes.end(), kinds.begin(), kinds.end());
    // A stroke can miss what is left of the wool (the scissors once the curler has rolled the
    // ends away): it is no step. The steps are the strokes that changed something.
    std::vector<WoolState> before;
    std::vector<std::string> steps;
    for (const StrokeCase& stroke : strokes) {
        // Taken before drawing, so `before[n]` is the wool that undoing step n has to bring back.
        const WoolState was = State();
        Draw(stroke);
        // The record did not grow, so the stroke changed nothing; skipping it keeps `before` and
        // `steps` in line with the record's indices.
        if (tools->record.Strokes().size() == steps.size()) continue;
        before.push_back(was);
        steps.push_back(stroke.tool);
    }
    ASSERT_EQ(tools->record.Strokes().size(), steps.size());
    ASSERT_GE(steps.size(), 30u);
    // Guards against a tool that missed in all four rounds, whose undo would then go untested
    // without notice.
    for (const StrokeCase& kind : kinds) {
        EXPECT_NE(std::find(steps.begin(), steps.end(), kind.tool), steps.end()) << kind.tool << " changed nothing";
    }
    // The test compares n and then lowers it, so the body sees the last index down to 0 and the
    // unsigned counter does not wrap inside the loop.
    for (std::size_t n = steps.size(); n-- > 0;) {
        ASSERT_TRUE(tools->UndoStroke()) << n;
        ExpectSame(State(), before[n], "after taking back step " + std::to_string(n) + " (" + steps[n] + ")");
        Step(3);  // nothing falls back in, nothing sways away
        ExpectSame(State(), before[n], "a few frames after taking back step " + std::to_string(n));
    }
    EXPECT_FALSE(tools->UndoStroke()) << "nothing left to take back";
    for (const auto& f : hair->folicles) {
        // The compared state holds no visibility, so a tuft restored with the right length and
        // colour but left switched off would show up here alone.
        for (int i = 0; i < f->GetFolicleLength(); ++i) EXPECT_TRUE(f->GetTuft(i)->gameObject()->activeInHierarchy());
    }
}

TEST_F(UndoStrokeTest, AStrokeThatMissedTheWoolIsNoStep) {
    Draw({"Clippers", {-0.3f, 0.3f, 0}, {0.0f, 0.3f, 0}});
    const WoolState cut = State();
    Draw({"Colour1", {0.0f, -1.0f, 0}, {0.2f, -1.1f, 0}});  // the chin, no wool there
    EXPECT_EQ(tools->record.Strokes().size(), 1u);
    ASSERT_TRUE(tools->UndoStroke());
    // Had the miss been recorded, this undo would have removed it and left the lengths as they
    // were after the cut.
    EXPECT_NE(State().lengths, cut.lengths) << "the undo took back the cut, not the miss";
}

TEST_F(UndoStrokeTest, NoUndoDuringTheWashAndNoneLeftAfterStartingAgain) {
    Draw({"Clippers", {-0.3f, 0.3f, 0}, {0.0f, 0.3f, 0}});
    const WoolState cut = State();
    tools->ToolSelect("Shampoo");  // the wash holds the input
    EXPECT_FALSE(tools->UndoStroke());
    ExpectSame(State(), cut, "during the wash");
    wash->ShampooFinished();
    // Here the wash was chosen and ended without its trigger action, so it added no step and the
    // cut is still the one stroke.
    EXPECT_EQ(tools->record.Strokes().size(), 1u);
    hair->ResetHair();  // "start again"
    EXPECT_FALSE(tools->UndoStroke()) << "the cut belonged to the wool before";
    EXPECT_EQ(FolicleAt(0)->GetFolicleLength(), 4);
    // Resetting the hair empties the record as well; its strokes refer to tufts by follicle and
    // index and would be replayed onto different wool.
    EXPECT_TRUE(tools->record.Strokes().empty());
}

// A stroke acts on all the wool its contact area sweeps between two frames: the same path
// drawn as a quick flick (few samples far apart, frames that fall between physics steps)
// and as a slow stroke cuts about the same wool.
class SweptStrokeTest : public GroomingFixture {
protected:
    // The clippers along one path across a band of wool, seen at `samples` frames; the tufts cut.
    int CutAlongThePath(int samples) {
        // The test calls this twice, so each run builds its own tools, sounds and uncut wool and
        // the two counts can be compared.
        Restart();
        MakeTools();
        MakeSounds();
        tools->toolApplyRate.assign(ToolManager::NUM_TOOLS, 0.0f);
        std::vector<engine::Vector2> places;
        // Five rows of 41 follicles, 0.05 apart, with x from -1 to 1. The path runs along the
        // middle row at y 0.35 and stops 0.1 short of either side.
        for (int row = 0; row < 5; ++row) {
            for (int col = -20; col <= 20; ++col) places.push_back({0.05f * col, 0.25f + 0.05f * row});
        }
        MakeHair(places);
        hair->Init();
        Step(20);
        // Counted after the wool has settled and before the clippers are chosen, so the difference
        // at the end is what the stroke cut.
        const int full = Attached();
        tools->ToolSelect("Clippers");
        const engine::Vector3 from{-0.9f, 0.35f, 0}, to{0.9f, 0.35f, 0};
        PressAt(from);
        Step();
        // The press is the first sample, so the loop adds the rest. Three samples lie at x -0.9, 0
        // and 0.9, jumps of 0.9, while 25 samples move 0.075 at a time. With one sample the loop
        // does not run, which also avoids dividing by zero.
        for (int i = 1; i < samples; ++i) {
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(samples - 1)));
            Step();
        }
        Lift();
        Step(3);
        return full - Attached();
    }
    int Attached() const {
        int n = 0;
        for (const auto& f : hair->folicles) n += f->GetFolicleLength();
        return n;
    }
};

TEST_F(SweptStrokeTest, AFlickOfThreeSamplesCutsAboutWhatAStrokeOfTwentyFiveDoes) {
    const int slow = CutAlongThePath(25);
    const int flick = CutAlongThePath(3);
    // Keeps the comparison below from passing on two strokes that both cut next to nothing.
    EXPECT_GT(slow, 200) << "the stroke cuts a band across the wool";
    // The allowed difference is a tenth of the slow count in whole tufts: 215 cut would allow 21
    // either way.
    EXPECT_NEAR(flick, slow, slow / 10) << "a flick cuts like a stroke";
}

}  // namespace
}  // namespace wooltest
