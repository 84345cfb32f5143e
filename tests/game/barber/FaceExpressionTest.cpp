// The face on the heads as a child meets it in the game's own scene: it blinks, smiles under a
// tool, giggles now and then when the comb or the clippers tickle it (heard through the mixer),
// is surprised when the wool is nearly all gone and beams when its picture is saved.
//
// Set WOOL_FACE_SHOTS=DIR for a picture of every expression on two heads, and
// WOOL_FACE_PHOTO=FILE to wear another photo than the shipped test face (a real portrait):
//   WOOL_FACE_SHOTS=/tmp/faces build-test/tests/game_tests --gtest_filter='FaceExpression*'
#include "game/barber/FaceExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/image/ImageFile.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/barber/AvatarSelector.h"
#include "game/barber/BarberManager.h"
#include "game/barber/CaptureManager.h"
#include "game/shell/flow/NavigationManager.h"
#include "game/tools/ToolManager.h"
#include "game/wool/Folicle.h"
#include "game/wool/HairManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/scroll/UICenterOnChild.h"

namespace wooltest {
namespace {

namespace fs = std::filesystem;
using game::FaceExpression;
using Mood = game::FaceExpression::Mood;

constexpr int kStrokeFrames = 30;

class FaceExpressionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("woolgame"));
        ASSERT_TRUE(RunUntil([] { return OnPage(game::EP_TITLE); }));
        game::CaptureManager& capture = *game::CaptureManager::sInst;
        capture.lastCapture = capture.ExtractPhoto(nullptr);  // the shipped test face
        if (const char* file = std::getenv("WOOL_FACE_PHOTO")) {
            auto image = engine::ImageFile::Load(file);
            ASSERT_TRUE(image) << file;
            capture.lastCapture = std::make_shared<engine::Texture>(std::move(*image));
            capture.lastCapture->Apply();
        }
        ASSERT_NE(capture.lastCapture, nullptr);
        game::NavigationManager::sInst->ShowBarber();
        ASSERT_TRUE(RunUntil([] { return OnPage(game::EP_BARBER); }));
        if (const char* dir = std::getenv("WOOL_FACE_SHOTS")) shots_ = dir;
    }

    static bool OnPage(game::ePages page) {
        return game::NavigationManager::CurrentPage() == page && game::NavigationManager::sInst->state == game::ES_IDLE;
    }
    bool RunUntil(const std::function<bool()>& condition, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) Step();
        return condition();
    }

    // Centres head `index` in the row and chooses it: the wool is on it, the tools come.
    FaceExpression& Groom(int index) {
        game::AvatarSelector& selector = *game::AvatarSelector::sInst;
        engine::GameObject* head = selector.faces[index].Get();
        selector.gameObject()->GetComponent<ui::UICenterOnChild>()->CenterOn(head);
        EXPECT_TRUE(RunUntil([&] { return selector.activeHead.Get() == head; }));
        Step(40);
        game::BarberManager::sInst->SelectAvatar();
        Step(40);
        return *head->GetComponent<FaceExpression>();
    }

    void ChooseTool(const char* name) { game::ToolManager::sInst->ToolSelect(name); }

    // One finger stroke across the top of the wool.
    void Stroke() {
        engine::Camera* world = engine::GameObject::Find("WorldCamera")->GetComponent<engine::Camera>();
        auto at = [world](float degrees) {
            const float a = degrees * 3.14159265f / 180.0f;
            const engine::Vector3 s = world->WorldToScreenPoint({0.9f * std::cos(a), -0.1f + 0.95f * std::sin(a), 0});
            return engine::Vector2{s.x, s.y};
        };
        engine::InputState& input = engine::InputModule::Current()->state();
        input.TouchDown(0, at(170));
        Step();
        for (int i = 1; i <= kStrokeFrames; ++i) {
            input.TouchMove(0, at(170.0f - 160.0f * i / kStrokeFrames));
            Step();
        }
        input.TouchUp(0, at(10));
        Step(2);
    }

    static bool GigglePlaying() {
        const game::SoundManager& sounds = *game::SoundManager::sInst;
        for (int s = game::SoundManager::SFX_AHHHS_01; s <= game::SoundManager::SFX_AHHHS_04; ++s) {
            if (sounds.sfx[s] && sounds.sfx[s]->isPlaying()) return true;
        }
        return false;
    }

    static void CutAllWool() {
        for (const auto& folicle : game::HairManager::sInst->folicles) folicle->ChopHair(0, true);
    }

    // The screen's pixels of the face of `face`'s head: its eyes, cheeks and mouth, where no
    // wool hangs.
    static engine::Texture FacePixels(const FaceExpression& face) {
        const engine::Camera* world = engine::GameObject::Find("WorldCamera")->GetComponent<engine::Camera>();
        const engine::Transform& head = *face.transform();
        const engine::Vector3 low = world->WorldToScreenPoint(head.TransformPoint({-0.4f, -0.5f, 0}));
        const engine::Vector3 high = world->WorldToScreenPoint(head.TransformPoint({0.4f, 0.2f, 0}));
        const int w = static_cast<int>(high.x - low.x), h = static_cast<int>(high.y - low.y);
        engine::Texture pixels(w, h);
        pixels.ReadPixels({low.x, low.y, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
        return pixels;
    }
    // Pixels that differ clearly between two pictures of the same size.
    static int Changed(const engine::Texture& a, const engine::Texture& b) {
        const auto pa = a.GetPixels32(), pb = b.GetPixels32();
        int n = 0;
        for (std::size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
            n += std::abs(pa[i].r - pb[i].r) + std::abs(pa[i].g - pb[i].g) + std::abs(pa[i].b - pb[i].b) > 60;
        }
        return n;
    }
    void Shot(const std::string& name, const FaceExpression& face) {
        if (shots_.empty()) return;
        fs::create_directories(shots_);
        const engine::Texture pixels = FacePixels(face);
        engine::ImageFile::WriteBytes((fs::path(shots_) / (name + ".png")).string(), pixels.EncodeToPNG());
    }

    std::string shots_;
};

// Within the longest wait between blinks the lids close over the eyes, and a fifth of a
// second later they are open again; the next blink comes after a wait of its own.
TEST_F(FaceExpressionTest, TheFaceBlinksNowAndThenAndOpensItsEyesAgain) {
    FaceExpression& face = Groom(0);
    ASSERT_TRUE(RunUntil([&] { return face.blinkClosure() > 0.9f; }, face.blinkEveryMax + 0.5f)) << "no blink";
    EXPECT_TRUE(face.lids[0]->enabled() && face.lids[1]->enabled()) << "the lids show";
    EXPECT_GT(face.lids[0]->transform()->localScale().y, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return face.blinkClosure() == 0.0f; }, face.blinkLength + 0.05f)) << "the eyes stay shut";
    EXPECT_FALSE(face.lids[0]->enabled()) << "open lids are not drawn";
    const int blinks = face.blinks();
    Step(static_cast<int>(face.blinkEveryMin * 60) - 2);
    EXPECT_EQ(face.blinks(), blinks) << "blinks come no closer than the shortest wait";
    ASSERT_TRUE(RunUntil([&] { return face.blinks() > blinks; }, face.blinkEveryMax));
}

// A comb stroke over the wool makes the face smile (the photo's mouth bent, the cheeks rosy),
// and a while after the tool leaves the wool the face is calm again.
TEST_F(FaceExpressionTest, ACombStrokeStartsASmileThatFadesAfterwards) {
    FaceExpression& face = Groom(0);
    face.tickleChance = 0.0f;  // a smile alone
    const engine::Texture calm = FacePixels(face);
    ChooseTool("Comb");
    Stroke();
    EXPECT_EQ(face.mood(), Mood::Smiling);
    EXPECT_TRUE(face.mouthWarp->enabled()) << "the photo's mouth is bent";
    EXPECT_TRUE(face.cheeks[0]->enabled());
    EXPECT_GT(Changed(calm, FacePixels(face)), 100) << "the smile shows";
    ASSERT_TRUE(RunUntil([&] { return face.mood() == Mood::Calm; }, face.smileHold + 0.5f));
    Step(30);
    EXPECT_FALSE(face.mouthWarp->enabled()) << "a calm face costs no bending";
    EXPECT_FALSE(face.cheeks[0]->enabled());
}

// Tickled stroke after stroke by the comb, then by the clippers, the face giggles with one of
// its "aah" sounds, heard in the mixer's output, but not on every stroke; the scissors never
// make it giggle.
TEST_F(FaceExpressionTest, TicklingGigglesThroughTheMixerButNotOnEveryStroke) {
    FaceExpression& face = Groom(0);
    int strokes = 0, heard = 0;
    for (const char* tool : {"Comb", "Clippers"}) {
        ChooseTool(tool);
        for (int i = 0; i < 8; ++i) {
            const int before = face.giggles();
            Stroke();
            ++strokes;
            const bool giggled = face.giggles() > before;
            if (std::string(tool) == "Clippers") game::HairManager::sInst->ResetHair();  // wool to tickle again
            if (!giggled) continue;
            EXPECT_TRUE(GigglePlaying()) << tool;
            double energy = 0.0;
            for (float sample : engine::AudioModule::Current()->lastSilentMix()) energy += double(sample) * sample;
            heard += energy > 0.0;
            EXPECT_EQ(face.mood(), Mood::Giggling);
            EXPECT_TRUE(face.happyEyes[0]->enabled()) << "happy closed eyes";
        }
    }
    EXPECT_GE(face.giggles(), 2) << "tickling makes the face giggle";
    EXPECT_LT(face.giggles(), strokes / 2) << "but not on every stroke";
    EXPECT_EQ(heard, face.giggles()) << "each giggle is heard";
    const int giggles = face.giggles();
    ChooseTool("Scissors");
    for (int i = 0; i < 6; ++i) Stroke();
    EXPECT_EQ(face.giggles(), giggles) << "the scissors do not tickle";
}

// With the wool nearly all gone the face is surprised: an "O" for a mouth, the eyes wide; once
// the wool grows back it is not.
TEST_F(FaceExpressionTest, ABaldHeadLooksSurprisedUntilItsWoolGrowsBack) {
    FaceExpression& face = Groom(0);
    Step(30);
    EXPECT_NE(face.mood(), Mood::Surprised);
    CutAllWool();
    ASSERT_TRUE(RunUntil([&] { return face.mood() == Mood::Surprised; }, 0.5f));
    Step(20);
    EXPECT_TRUE(face.mouthO->enabled());
    EXPECT_TRUE(face.eyeWarp->enabled()) << "the photo's eyes grow wide";
    game::HairManager::sInst->ResetHair();
    ASSERT_TRUE(RunUntil([&] { return face.mood() == Mood::Calm; }, 0.5f));
    Step(30);
    EXPECT_FALSE(face.mouthO->enabled());
}

// Saving the picture: the face beams in the very frame the picture is taken from.
TEST_F(FaceExpressionTest, TheFaceIsPleasedInTheSavedPicture) {
    FaceExpression& face = Groom(0);
    const engine::Texture calm = FacePixels(face);
    game::BarberManager::sInst->SavePicturePressed();
    EXPECT_EQ(face.mood(), Mood::Pleased);
    Step();  // the picture is taken at the end of this frame
    EXPECT_EQ(face.blinkClosure(), 0.0f) << "no blink in the picture";
    EXPECT_TRUE(face.mouthWarp->enabled());
    EXPECT_TRUE(face.cheeks[0]->enabled() && face.cheeks[0]->color.a > 0.5f);
    EXPECT_GT(Changed(calm, FacePixels(face)), 100);
    ASSERT_TRUE(RunUntil([] { return game::NavigationManager::CurrentPage() == game::EP_GALLERY_SINGLE; }));
}

// Every expression changes what a child sees of the face, on a person's head and on the lamb.
class FaceExpressionHeadTest : public FaceExpressionTest, public ::testing::WithParamInterface<int> {};

TEST_P(FaceExpressionHeadTest, EveryExpressionShowsOnTheFace) {
    const int head = GetParam();
    FaceExpression& face = Groom(head);
    face.tickleChance = 1.0f;
    Step(30);
    const std::string prefix = "head" + std::to_string(head + 1) + "_";
    ASSERT_TRUE(RunUntil([&] { return face.blinkClosure() == 0.0f; }, 1.0f));
    Shot(prefix + "calm", face);
    const engine::Texture calm = FacePixels(face);
    const engine::RenderSystem& render = *engine().GetModule<engine::RenderSystem>();
    std::cout << "[ " << prefix << "calm ] " << render.drawCalls() << " draw calls, " << render.quadsDrawn() << " quads\n";
    struct Expression {
        const char* name;
        std::function<void()> make;
        Mood mood;
    };
    const Expression expressions[] = {
        {"smiling", [&] { face.ToolTouched(game::ToolManager::ET_SCISSORS); }, Mood::Smiling},
        {"giggling", [&] { face.ToolTouched(game::ToolManager::ET_COMB); }, Mood::Giggling},
        {"surprised", [] { CutAllWool(); }, Mood::Surprised},
        {"pleased", [&] { face.Please(); }, Mood::Pleased},
    };
    for (const Expression& e : expressions) {
        e.make();
        Step(15);
        EXPECT_EQ(face.mood(), e.mood) << e.name;
        Shot(prefix + e.name, face);
        std::cout << "[ " << prefix << e.name << " ] " << render.drawCalls() << " draw calls, " << render.quadsDrawn()
                  << " quads\n";
        EXPECT_GT(Changed(calm, FacePixels(face)), 100) << e.name << " does not show";
        game::HairManager::sInst->ResetHair();
        ASSERT_TRUE(RunUntil([&] { return face.mood() == Mood::Calm; }, 5.0f)) << e.name;
        Step(30);
    }
    ASSERT_TRUE(RunUntil([&] { return face.blinkClosure() == 1.0f; }, face.blinkEveryMax + 1.0f));
    Shot(prefix + "blink", face);
    EXPECT_GT(Changed(calm, FacePixels(face)), 50) << "the closed lids show";
}

INSTANTIATE_TEST_SUITE_P(Heads, FaceExpressionHeadTest, ::testing::Values(0, 4));

}  // namespace
}  // namespace wooltest
